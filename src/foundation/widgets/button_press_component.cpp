#include "foundation/widgets/button_press_component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/ports.h"

namespace foundation {
namespace {

using namespace engine;
using SelectionState = ButtonPressComponent::SelectionState;

constexpr float kRestingPivotY = 0.5f;
constexpr float kPressedPivotY = 0.57f;

}  // namespace

void ButtonPressComponent::Awake() { animator_ = node().Get<ButtonAnimator>(); }

// NOLINTNEXTLINE(bugprone-virtual-near-miss): not the hook OnEnable.
void ButtonPressComponent::onEnable() {
  isDown_ = isEnter_ = isTimeLongEnough_ = false;
  interactable = true;
  DoStateTransition(SelectionState::Normal, true);
}

// A press that the button's hiding or destruction cuts short still ends, but buys nothing: the
// finger was never let go on it, and what a click would touch may be going with it.
void ButtonPressComponent::OnDisable() {
  DoStateTransition(SelectionState::Normal, true);
  EndPress(false);
}

void ButtonPressComponent::OnPointerDown(const PointerEvent& /*event*/) {
  if (!interactable || isDown_) return;
  time_ = 0;
  triggerTime_ = maxTriggerFunctionTime;
  isDown_ = true;
}

void ButtonPressComponent::OnPointerEnter(const PointerEvent& /*event*/) {
  if (interactable) isEnter_ = true;
}

void ButtonPressComponent::Update() {
  if (interactable && isDown_) Hold(Time::Delta());
  SelectionState state = isEnter_ ? SelectionState::Highlighted : SelectionState::Normal;
  if (isDown_) state = SelectionState::Pressed;
  DoStateTransition(interactable ? state : SelectionState::Disabled, false);
}

void ButtonPressComponent::Hold(float seconds) {
  time_ += seconds;
  if (!isTimeLongEnough_) {
    if (time_ <= activedTime) return;
    time_ = 0;
    isTimeLongEnough_ = true;
  }
  if (time_ <= triggerTime_) return;
  if (Use<TutorialPort>().IsMainStepsFinish()) Repeat(seconds);
  time_ = 0;
  if (triggerTime_ > minTriggerFunctionTime) triggerTime_ *= delta;
}

void ButtonPressComponent::Repeat(float frameSeconds) {
  OnLongPressRepeatTrigger();
  // Keeps up the rate once the interval is shorter than a frame. Any repeat may be the last that
  // the player can afford.
  const float due = frameSeconds / triggerTime_;
  for (int done = 1; due > static_cast<float>(done) && isDown_ && interactable; ++done) {
    OnLongPressRepeatTrigger();
  }
}

void ButtonPressComponent::EndPress(bool mayClick) {
  // Cleared first: a click that hides the button comes back here through OnDisable.
  if (!std::exchange(isDown_, false)) return;
  const bool wasLong = std::exchange(isTimeLongEnough_, false);
  if (mayClick && !wasLong) OnSingleClickTrigger();
  OnPressFinish();
}

void ButtonPressComponent::DoStateTransition(SelectionState state, bool /*instant*/) {
  if (!animator_) {
    Log::Error("{}", node().Name());
    animator_ = node().Get<ButtonAnimator>();
  }
  if (animator_) animator_->SetState(state);
}

void ButtonAnimator::SetState(SelectionState state) {
  switch (state) {
    case SelectionState::Normal:
    case SelectionState::Highlighted:
      return Normal();
    case SelectionState::Pressed:
      return Pressed();
    case SelectionState::Disabled:
      return Disabled();
  }
}

void ButtonAnimator::Normal() { Rest(NormalSprite); }

void ButtonAnimator::Pressed() { SetPivotY(kPressedPivotY); }

void ButtonAnimator::Disabled() { Rest(DisableSprite); }

// Runs in every frame for every button, so the image is looked for once.
void ButtonAnimator::Rest(Sprite sprite) {
  if (sprite && !image_) image_ = node().Get<Image>();
  if (sprite && image_) image_->sprite = sprite;
  SetPivotY(kRestingPivotY);
}

void ButtonAnimator::SetPivotY(float y) {
  const Vec2 pivot{0.5f, y};
  if (node().Pivot() != pivot) node().SetPivot(pivot);
}

}  // namespace foundation
