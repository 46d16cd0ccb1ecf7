// A button that can be tapped or held: a short press clicks when it ends, a long one repeats ever
// faster. The ButtonAnimator on the same node shows its state.
#pragma once

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace foundation {

class ButtonAnimator;

class ButtonPressComponent : public engine::Component, public engine::PointerHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  // Ends the press, if there is one, as letting go does.
  void OnFinishPress() { EndPress(true); }
  // Forgets any press, without events, and makes the button interactable. Not the hook OnEnable.
  void onEnable();  // NOLINT(bugprone-virtual-near-miss)
  void DoStateTransition(SelectionState state, bool instant);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override { EndPress(!event.cancelled); }
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override { EndPress(!event.cancelled); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  engine::Event<> OnSingleClickTrigger;
  // Held back until the tutorial's main steps are finished.
  engine::Event<> OnLongPressRepeatTrigger;
  engine::Event<> OnPressFinish;
  bool interactable = true;

  // Seconds until a press counts as long.
  float activedTime = 0.24f;
  // The seconds between repeats start at the first and shrink by `delta` down to the second.
  float maxTriggerFunctionTime = 0.22f;
  float minTriggerFunctionTime = 0.01f;
  float delta = 0.92f;

 private:
  void Hold(float seconds);
  void Repeat(float frameSeconds);
  // A press that a scroll view took over, or that ended as the button went, buys nothing.
  void EndPress(bool mayClick);

  engine::Handle<ButtonAnimator> animator_;
  float triggerTime_ = 0;
  float time_ = 0;
  bool isDown_ = false;
  bool isEnter_ = false;
  bool isTimeLongEnough_ = false;
};

// Swaps the sprite of the Image on its node and sinks the node while it is pressed.
class ButtonAnimator : public engine::Component {
 public:
  void SetState(ButtonPressComponent::SelectionState state);
  void Normal();
  void Pressed();
  void Disabled();

  // Either may be empty, which leaves the picture as it is.
  engine::Sprite NormalSprite;
  engine::Sprite DisableSprite;

 private:
  void Rest(engine::Sprite sprite);
  void SetPivotY(float y);

  engine::Handle<engine::Image> image_;
};

}  // namespace foundation
