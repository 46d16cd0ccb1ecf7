// The orthographic view of the world, centred on its node.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
 public:
  // The camera enabled last. Without one, no world is drawn.
  static Handle<Camera> Main();

  Affine WorldToScreenMap() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMap().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreenMap().Inverse().Point(point); }
  Rect ViewRect() const;

  void OnEnable() override;

  // Half the height of the view, in world units.
  float orthographicSize = 9;
  // Shows wherever nothing is drawn, and costs no overdraw.
  Color background = kBlack;
};

// Tells when a box about its node comes into the camera's view and when it leaves it.
class VisibilityNotifier : public Component {
 public:
  explicit VisibilityNotifier(Rect localBox) : box(localBox) {}

  bool IsVisible() const { return visible_; }

  void LateUpdate() override;

  Rect box;
  // The first frame raises one of the two.
  Event<> OnBecameVisible;
  Event<> OnBecameInvisible;

 private:
  bool visible_ = false;
  bool known_ = false;
};

}  // namespace engine
