/*
 * Maps the world to the screen around the node's position, with a scale set by the view's height
 * alone. Enabling a Camera makes it the main one, whose view VisibilityNotifier tests at each late
 * update.
 */
#include "engine/world/camera.h"

#include "engine/app.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct MainCamera {
  Handle<Camera> camera;
};

}  // namespace

Handle<Camera> Camera::Main() { return State<MainCamera>().camera; }

Affine Camera::WorldToScreenMap() const {
  const Vec2 screen = ScreenSize();
  // A screen 960 high with orthographicSize 9 gives 960 / 18, about 53.3 pixels a unit.
  const float pixelsPerUnit = screen.y / (2 * orthographicSize);
  return Affine::From(screen / 2 - node().Position() * pixelsPerUnit,
                      {pixelsPerUnit, pixelsPerUnit});
}

Rect Camera::ViewRect() const {
  const Vec2 screen = ScreenSize();
  return Rect::Around(node().Position(), screen * (2 * orthographicSize / screen.y));
}

void Camera::OnEnable() { State<MainCamera>().camera = this; }

void VisibilityNotifier::LateUpdate() {
  const Camera* camera = Camera::Main();
  const bool visible = camera && camera->ViewRect().Overlaps(node().ToWorld().Bounds(box));
  // Without known_, a box that starts out of view would raise nothing, as visible_ begins false.
  if (known_ && visible == visible_) return;
  known_ = true;
  visible_ = visible;
  (visible ? OnBecameVisible : OnBecameInvisible)();
}

}  // namespace engine
