// What a canvas asks of the components below it while it draws them (parents first, siblings in
// order) and while it looks for the one under a pointer (the other way round).
#pragma once

#include "engine/core/math.h"
#include "engine/draw/look.h"
#include "engine/scene/component.h"

namespace engine {

struct DrawContext;

class UiElement : public Component {
 public:
  // May change the context for the node and its subtree; false leaves them all out.
  virtual bool BeginDraw(DrawContext& /*context*/) { return true; }
  virtual void Draw(const DrawContext& /*context*/) {}
  virtual void EndDraw(const DrawContext& /*context*/) {}

  // Whether a pointer at this screen point can reach the node and its subtree at all.
  virtual bool LetsPointerIn(Vec2 /*point*/) const { return true; }
  // Whether the node's rectangle stops a pointer.
  virtual bool CatchesPointer() const { return false; }
  // Disabled elements are passed over, unless being disabled is what hides the subtree.
  virtual bool HidesWhenDisabled() const { return false; }

  UiElement* AsUiElement() final { return this; }
};

// An element that paints.
class Graphic : public UiElement {
 public:
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  bool CatchesPointer() const override { return raycastTarget; }

  Color color;
  MaterialPtr material;
  // True for an Image, false for everything else, unless changed.
  bool raycastTarget = false;
};

}  // namespace engine
