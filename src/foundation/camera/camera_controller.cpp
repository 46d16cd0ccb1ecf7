/*
 * Turns touches, mouse, wheel and requests from code into the position of a node and the
 * orthographic size of a camera. Update only records what the player wants, in the drag, the zoom
 * point and curSize; LateUpdate then takes one kind of step, a glide set by code before a zoom,
 * and a zoom before a drag. Glides and drags cover a fraction of the remaining way in each frame.
 * A glide or zoom moves the node under a held drag, so both finish by rebasing that drag.
 */
#include "foundation/camera/camera_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/world/camera.h"
#include "foundation/ports.h"

namespace foundation {
namespace {

using namespace engine;

// By the number of classrooms that the city shows, from 1.
constexpr std::array<float, 11> kUpperBounds = {12, 12, 12, 28, 28, 38, 38, 48, 48, 58, 58};
constexpr float kOtherUpperBound = 40;
constexpr float kSpeedAfterFollowing = 0.4f;
constexpr float kArrivedWithin = 0.001f;
constexpr float kDampSeconds = 0.1f;
// The rest of a wheel's turn is used up at once below this.
constexpr float kLeastNotches = 0.02f;

bool IsAt(Vec2 position, Vec2 target) {
  return std::abs(position.x - target.x) <= kArrivedWithin &&
         std::abs(position.y - target.y) <= kArrivedWithin;
}

// Keeps a view reaching halfExtent to each side within min and max. From -10 to 10 with a half
// extent of 4, a center of 8 becomes 6 and -9 becomes -6.
float Limit(float center, float halfExtent, float min, float max) {
  if (center + halfExtent > max) return max - halfExtent;
  return std::max(center, min + halfExtent);
}

}  // namespace

// A null target starts no glide and leaves one already under way in place, though at the new
// speed.
void CameraController::StartFollow(Node* target, float speed) {
  isFollowing_ = true;
  moveByCodeSpeed_ = speed;
  followingTarget_ = target;
  if (target) MoveTo(target->Position().x, target->Position().y);
}

// The last target position stays set, so the camera still glides there, at the speed given here.
void CameraController::StopFollow() {
  isFollowing_ = false;
  moveByCodeSpeed_ = kSpeedAfterFollowing;
}

Routine CameraController::TestFollowCamera() {
  co_await Seconds(5);
  StartFollow(Scenes::Find("student0"));
}

void CameraController::MoveTo(float x, float y) { targetPosByCode_ = Vec2{x, y}; }

Node* CameraController::FollowingTarget() const { return followingTarget_; }

Node* CameraController::GetCameraTarget(CameraTarget target) { return cameraTargets[target]; }

float CameraController::GetMaxY() const {
  // Four lessons read index 3, which is 28; 0 or 12 lie outside the table and give 40.
  const int shown = Use<CityPort>().GetShowLessonNum();
  return shown >= 1 && shown <= std::ssize(kUpperBounds) ? kUpperBounds[shown - 1]
                                                         : kOtherUpperBound;
}

// World units per screen pixel: a size of 5 on a screen 1000 pixels high gives 0.01.
float CameraController::GetRate() const {
  return 2 * mainCamera->orthographicSize / ScreenSize().y;
}

// The cap is maxDampSize, not maxSize, so a gesture may overshoot maxSize where the former is
// larger; DampSize eases it back later.
float CameraController::GetAvaiableSize(float size) const {
  return size > maxDampSize ? maxDampSize : std::max(size, minSize);
}

float CameraController::CalculateCameraSize(Vec2 lastPos1, Vec2 lastPos2, Vec2 curPos1,
                                            Vec2 curPos2) const {
  const float widening = Distance(curPos1, curPos2) - Distance(lastPos1, lastPos2);
  return GetAvaiableSize(curSize - widening * scaleSpeed);
}

float CameraController::DampSize(float size) {
  if (size < maxSize) return size;
  return SmoothDamp(size, maxSize, currentVelocity_, kDampSeconds, Time::Delta());
}

// Measures with curSize, the size this frame ends with, rather than the camera's present one.
Vec2 CameraController::GetMoveLimitPositon(Vec2 position) const {
  const float halfWidth = curSize * ScreenSize().x / ScreenSize().y;
  return {Limit(position.x, halfWidth, moveMinX, moveMaxX),
          Limit(position.y, curSize, moveMinY, moveMaxY())};
}

void CameraController::Update() {
  // The point lasts one frame; left set, it would keep LateUpdate zooming and never dragging.
  scaleStablePoint_.reset();
  if (!ObeysThePlayer()) {
    // The end of whatever the player was doing will go unseen.
    drag_.reset();
    lastSizePositions_.reset();
    isLastMultiTouch_ = false;
    wheelNotchesLeft_ = 0;
    return;
  }
  ReadTouches(Input::Touches());
  ReadMouse();
  ReadWheel();
}

void CameraController::BeginDrag(Vec2 screenPos, bool byMouse) {
  drag_ = Drag{.moveStartScreenPos = screenPos,
               .targetMoveScreenPos = screenPos,
               .oldCameraPos = node().Position(),
               .curRate = GetRate(),
               .byMouse = byMouse};
}

void CameraController::ReadTouches(std::span<const Touch> touches) {
  if (touches.size() > 1) return ReadPinch(touches[0], touches[1]);
  lastSizePositions_.reset();
  if (touches.empty()) {
    // Cleared only once all fingers are up, so the finger left over from a pinch does not start a
    // drag.
    isLastMultiTouch_ = false;
    if (drag_ && !drag_->byMouse) drag_.reset();
  } else if (!isLastMultiTouch_ && !touches[0].beganOverUi) {
    if (touches[0].phase == TouchPhase::Began) BeginDrag(touches[0].position, false);
    if (drag_) drag_->targetMoveScreenPos = touches[0].position;
  }
}

void CameraController::ReadPinch(const Touch& first, const Touch& second) {
  isLastMultiTouch_ = true;
  drag_.reset();
  scaleStablePoint_ = (first.position + second.position) / 2;
  if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
  // The first movement of a pinch has nothing to compare with and only records the positions.
  if (lastSizePositions_) {
    curSize = CalculateCameraSize(lastSizePositions_->first, lastSizePositions_->second,
                                  first.position, second.position);
  }
  lastSizePositions_ = {first.position, second.position};
}

void CameraController::ReadMouse() {
  if (Input::WasMousePressed() && !Input::DidMousePressBeginOverUi()) {
    BeginDrag(Input::MousePosition(), true);
  }
  // A released drag stays until StepDrag arrives, but no longer follows the mouse.
  if (!drag_ || !drag_->byMouse || drag_->released) return;
  if (Input::IsMouseHeld() || Input::WasMouseReleased()) {
    drag_->targetMoveScreenPos = Input::MousePosition();
  }
  drag_->released = !Input::IsMouseHeld();
}

void CameraController::ReadWheel() {
  wheelNotchesLeft_ += Input::WheelOverWorld();
  if (wheelNotchesLeft_ == 0) return;
  // With a wheelLerpSpeed of 0.5, one notch leaves 0.5, 0.25 and so on to 0.015625, which is taken
  // whole, so the remainder reaches exactly zero.
  const bool isRest = std::abs(wheelNotchesLeft_) < kLeastNotches;
  const float notches = wheelNotchesLeft_ * (isRest ? 1 : wheelLerpSpeed);
  wheelNotchesLeft_ -= notches;
  scaleStablePoint_ = Input::MousePosition();
  curSize = GetAvaiableSize(curSize - notches * mouseScaleSpeed);
}

void CameraController::LateUpdate() {
  if (!UpdateActived) return;
  // Renewed in every frame, so following goes on after the glide has arrived.
  if (isFollowing_ && followingTarget_) targetPosByCode_ = followingTarget_->Position();
  if (targetPosByCode_) {
    StepGlide();
  } else if (scaleStablePoint_) {
    StepZoom();
  } else {
    curSize = DampSize(curSize);
    if (drag_) StepDrag();
  }
  mainCamera->orthographicSize = curSize;
}

void CameraController::StepGlide() {
  const Vec2 target = GetMoveLimitPositon(*targetPosByCode_);
  node().SetPosition(Lerp(node().Position(), target, moveByCodeSpeed_));
  // Compared with the limited target, as one beyond the edge would never be reached.
  if (IsAt(node().Position(), target)) targetPosByCode_.reset();
  RebaseDrag();
}

void CameraController::StepZoom() {
  // Must come before the camera takes its new size. With the stable point at x 10, the camera at 4
  // and the size halved, the camera moves to 7, and the point stays put on screen.
  const Vec2 stable = mainCamera->ScreenToWorld(*scaleStablePoint_);
  const Vec2 position =
      stable + (node().Position() - stable) * (curSize / mainCamera->orthographicSize);
  // A pinch may look past the edge until the next drag. The wheel can be turned with no drag ever
  // following it.
  node().SetPosition(isLastMultiTouch_ ? position : GetMoveLimitPositon(position));
  // RebaseDrag reads the camera's size through GetRate, so it must be current by now.
  mainCamera->orthographicSize = curSize;
  RebaseDrag();
}

void CameraController::StepDrag() {
  // Counted from the start of the drag, so lag in the lerp does not add up.
  const Vec2 dragged = drag_->targetMoveScreenPos - drag_->moveStartScreenPos;
  const Vec2 wanted = GetMoveLimitPositon(drag_->oldCameraPos - dragged * drag_->curRate);
  node().SetPosition(Lerp(node().Position(), wanted, moveLerpSpeed));
  if (drag_->released && IsAt(node().Position(), wanted)) drag_.reset();
}

// Without a fresh start from the present position, a held drag would pull the camera back to where
// it began.
void CameraController::RebaseDrag() {
  if (drag_ && drag_->released) drag_.reset();
  if (drag_) BeginDrag(drag_->targetMoveScreenPos, drag_->byMouse);
}

}  // namespace foundation
