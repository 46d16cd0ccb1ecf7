// The tutorial's two ways of pointing at a button. Isolation lifts it over the tap mask, so that it
// is the only thing left to tap. The non-blocking hand only hangs on it.
//
// An isolated button is the player's one way on. It therefore follows its place through resizes and
// scrolling, never leaves the screen, and is given back when its panel closes under it.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "screens/tutorial/button_targets.h"

namespace screens {

class UserGuidePanel;

class GuidePointer : public engine::Component {
 public:
  using OnIsolateUIButtonClickDelegate = engine::Callback<>;

  // The tag of a button at which the tutorial points.
  static constexpr char kMark[] = "Hand";

  explicit GuidePointer(UserGuidePanel& view);

  // After `delay` seconds, and in place of any earlier isolation. `callback` follows the tap.
  void IsolateUIButton(UIButtonTarget btn, bool isTopHand, OnIsolateUIButtonClickDelegate callback,
                       float delay);
  void IsolateUIButton(engine::Node& btn, bool isTopHand, OnIsolateUIButtonClickDelegate callback,
                       float delay);
  // Puts the isolated button back and lowers the masks.
  void OnClickReturnObject();
  void ForceReturnIsolateBtn(const engine::Node* btn);
  // Forgets an isolation whose delay is still running.
  void CancelPendingIsolation();

  void ShowHandAt(const engine::Node& btn, bool isTopHand);
  void HideHand();

  // The hand goes at the button's next tap. A button has one at most.
  void AddHandAnimOn(UIButtonTarget btn);
  void AddHandAnimOn(engine::Node& btn);

  void LateUpdate() override;

 private:
  void Lift(engine::Node& btn, bool isTopHand);
  void FollowOriginalPlace();
  void PutBack();

  engine::Handle<UserGuidePanel> view_;
  engine::Tween handAnimSequence_;
  engine::RoutineHandle pendingIsolation_;
  engine::Handle<engine::Node> pendingButton_;
  engine::Handle<engine::Node> focusButtonObject_;
  engine::Handle<engine::Node> originalParent_;
  int originalSiblingIndex_ = 0;
  OnIsolateUIButtonClickDelegate onIsolatedClick_;
};

}  // namespace screens
