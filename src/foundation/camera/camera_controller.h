// Moves the campus camera: the player pans with a finger or the mouse and zooms with a pinch or the
// wheel, and code glides it to a point or has it follow a node. Sizes are half the height of the
// view in world units; speeds are the share of the remaining way covered in a frame.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "foundation/camera/camera_targets.h"

namespace foundation {

class CameraController : public engine::Component, public engine::Singleton<CameraController> {
 public:
  static constexpr float kGlideSpeed = 0.07f;
  static constexpr float moveMinY = -62;

  // The player's input is ignored until StopFollow.
  void StartFollow(engine::Node* target, float speed = kGlideSpeed);
  // A glide that is under way still finishes, faster.
  void StopFollow();
  // A developer's check: follows the first student after five seconds.
  engine::Routine TestFollowCamera();
  void MoveTo(float x, float y);
  bool IsFollowing() const { return isFollowing_; }
  // Pans and zooms as the player says, rather than holding still or going where code sends it.
  bool ObeysThePlayer() const { return UpdateActived && !isFollowing_; }
  engine::Node* FollowingTarget() const;
  bool MoveCameraByCode() const { return targetPosByCode_.has_value(); }
  engine::Node* GetCameraTarget(CameraTarget target);

  // The upper edge of the campus, which grows with the classrooms that the city shows.
  float GetMaxY() const;
  float moveMaxY() const { return GetMaxY(); }
  // World units per screen pixel.
  float GetRate() const;
  float GetAvaiableSize(float size) const;
  float CalculateCameraSize(engine::Vec2 lastPos1, engine::Vec2 lastPos2, engine::Vec2 curPos1,
                            engine::Vec2 curPos2) const;
  float DampSize(float size);
  // The nearest position from which the view stays inside the campus.
  engine::Vec2 GetMoveLimitPositon(engine::Vec2 position) const;

  void Awake() override { RegisterInstance(); }
  void Update() override;
  void LateUpdate() override;

  // False holds the camera still, against the player and against code.
  bool UpdateActived = true;

  engine::Handle<engine::Camera> mainCamera;
  CameraTargets cameraTargets;
  float curSize = 9;
  // The player zooms between these two.
  float minSize = 3;
  float maxDampSize = 13;
  // A size above this one eases back to it.
  float maxSize = 6000;
  // Size per pixel of a pinch, and per notch of the wheel.
  float scaleSpeed = 0.002f;
  float mouseScaleSpeed = 0.1f;
  // Below 1 a notch is spread over several frames.
  float wheelLerpSpeed = 1;
  float moveLerpSpeed = 0.4f;
  float moveMinX = -5000;
  float moveMaxX = 5000;

 private:
  struct Drag {
    engine::Vec2 moveStartScreenPos;
    engine::Vec2 targetMoveScreenPos;
    engine::Vec2 oldCameraPos;
    float curRate = 0;
    bool byMouse = false;
    // A mouse drag glides on to where the button was let go.
    bool released = false;
  };

  void ReadTouches(std::span<const engine::Touch> touches);
  void ReadPinch(const engine::Touch& first, const engine::Touch& second);
  void ReadMouse();
  void ReadWheel();
  void BeginDrag(engine::Vec2 screenPos, bool byMouse);

  void StepGlide();
  void StepZoom();
  void StepDrag();
  // After a glide or a zoom has moved the camera, so that a drag does not pull it back.
  void RebaseDrag();

  std::optional<Drag> drag_;
  // More than one finger has been down since the last time none was.
  bool isLastMultiTouch_ = false;
  std::optional<std::pair<engine::Vec2, engine::Vec2>> lastSizePositions_;
  // Set in a frame that zooms: the screen point that stays over its place in the world.
  std::optional<engine::Vec2> scaleStablePoint_;
  float wheelNotchesLeft_ = 0;
  float currentVelocity_ = 0;

  bool isFollowing_ = false;
  engine::Handle<engine::Node> followingTarget_;
  std::optional<engine::Vec2> targetPosByCode_;
  float moveByCodeSpeed_ = kGlideSpeed;
};

}  // namespace foundation
