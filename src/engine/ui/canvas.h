// The interface hangs under canvases. A canvas with no canvas above it covers the screen and is
// drawn over the world in the order of `sortingOrder`. One inside another only switches its
// subtree: while it is disabled nothing below it is drawn or can be tapped, though all stays
// active.
#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

namespace engine {

class DrawList;

class Canvas : public UiElement {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  // Screen pixels per interface unit.
  float ScaleFactor() const;

  void Awake() override;
  bool HidesWhenDisabled() const override { return true; }

  // For the frame loop.
  static void FitAllToScreen();
  static void DrawAll(DrawList& list);
  // The topmost node of the interface that stops a pointer at this screen point.
  static Node* NodeAt(Vec2 point);

  int sortingOrder;

 private:
  friend class CanvasScaler;
  void FitToScreen();
};

// Beside a top canvas: makes its units those of a reference screen instead of pixels.
class CanvasScaler : public Component {
 public:
  explicit CanvasScaler(Vec2 referenceSize) : referenceSize_(referenceSize) {}

  // 0 keeps the reference width, 1 the reference height. Until this is set, whichever makes the
  // whole reference screen fit.
  void SetMatchWidthOrHeight(float match);
  float ScaleFor(Vec2 screenSize) const;

  void Awake() override;

 private:
  Vec2 referenceSize_;
  std::optional<float> match_;
};

// Fades, tints or greys a whole subtree.
class CanvasGroup : public UiElement {
 public:
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  bool BeginDraw(DrawContext& context) override;
  bool LetsPointerIn(Vec2 /*point*/) const override { return blocksRaycasts; }

  Color color;
  bool grey = false;
  // False lets pointers through to whatever lies behind the subtree.
  bool blocksRaycasts = true;
};

// Cuts the subtree off at the node's rectangle, for the eye and for pointers.
class Mask : public UiElement {
 public:
  bool BeginDraw(DrawContext& context) override;
  void EndDraw(const DrawContext& context) override;
  bool LetsPointerIn(Vec2 point) const override;
};

void DrawUiTree(const Node& node, DrawContext context);

// Active, under no disabled canvas, and neither scaled nor faded to nothing.
bool IsShown(const Node& node);
// Where a node of the interface or of the world is on the screen, in pixels.
Vec2 ScreenPositionOf(const Node& node);
Rect ScreenRectOf(const Node& node);

}  // namespace engine
