/*
 * Draws the player to one button by lifting it above the dark mask and waving a hand at it.
 * IsolateUIButton waits out the delay and calls Lift, which moves the button into ButtonHolder;
 * LateUpdate then keeps it over its old place until PutBack returns it. At most one button waits
 * and one is lifted at a time. AddHandAnimOn is the lighter way, which leaves the button where it
 * is and gives it a hand of its own. Both ways mark the button with the kMark tag.
 */
#include "screens/tutorial/guide_pointer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/tutorial/user_guide_panel.h"
#include "services/update/force_update_controller.h"

namespace screens {
using namespace engine;
using services::ForceUpdateController;

namespace {

// From the middle of the button.
constexpr Vec2 kHandRest{-70, -70};
// Added to the rest position: the hand moves from (-70, -70) to (-50, -50) and back.
constexpr Vec2 kHandReach{20, 20};
constexpr float kHandPauseSeconds = 0.4f;
constexpr float kHandMoveSeconds = 0.3f;

// One round lasts 0.4 + 0.3 + 0.3 = 1 second and repeats until the tween is killed.
Tween Beckon(Node& hand) {
  hand.SetLocalPosition(kHandRest);
  return Sequence(&hand)
      .AppendInterval(kHandPauseSeconds)
      .Append(TweenLocalMove(hand, kHandRest + kHandReach, kHandMoveSeconds))
      .Append(TweenLocalMove(hand, kHandRest, kHandMoveSeconds))
      .SetLoops(Tween::kForever);
}

// The shift that brings `rect` inside `screen`, worked out for each axis. On a screen from 0 to
// 100, a rect from 90 to 120 gives -20, one from -15 to 15 gives +15, and one already inside gives
// 0.
Vec2 WayInto(const Rect& screen, const Rect& rect) {
  const Vec2 under = screen.min - rect.min;
  const Vec2 over = screen.max - rect.max;
  return {std::max(under.x, 0.0f) + std::min(over.x, 0.0f),
          std::max(under.y, 0.0f) + std::min(over.y, 0.0f)};
}

}  // namespace

GuidePointer::GuidePointer(UserGuidePanel& view) : view_(view) { HideHand(); }

void GuidePointer::IsolateUIButton(UIButtonTarget btn, bool isTopHand,
                                   OnIsolateUIButtonClickDelegate callback, float delay) {
  // When the target has no button, nothing changes: an earlier isolation stays and the callback is
  // dropped.
  if (Node* object = GetUIButtonObject(btn)) {
    IsolateUIButton(*object, isTopHand, std::move(callback), delay);
  }
}

void GuidePointer::IsolateUIButton(Node& btn, bool isTopHand,
                                   OnIsolateUIButtonClickDelegate callback, float delay) {
  // A new request replaces one that is still waiting. A button already lifted stays up until the
  // new delay is over.
  CancelPendingIsolation();
  // Marked during the wait as well, so AddHandAnimOn won't add a second hand.
  btn.SetTag(kMark);
  pendingButton_ = btn;
  pendingIsolation_ = CallLater(this, delay, [this, isTopHand, callback] {
    // The old button must go back first, because Lift overwrites the parent and the index it needs
    // for its return.
    PutBack();
    onIsolatedClick_ = callback;
    if (Node* button = std::exchange(pendingButton_, nullptr)) Lift(*button, isTopHand);
  });
}

void GuidePointer::CancelPendingIsolation() {
  pendingIsolation_.Stop();
  if (Node* button = std::exchange(pendingButton_, nullptr)) button->SetTag({});
}

void GuidePointer::Lift(Node& btn, bool isTopHand) {
  view_->BlockClickMask->SetActive(true);
  view_->ShadowMask_ui->SetActive(true);
  focusButtonObject_ = btn;
  // Marked again, because PutBack clears the tag if this same button was the one lifted before.
  btn.SetTag(kMark);
  if (Button* button = btn.GetInChildren<Button>()) {
    button->onClick.Add(this, &GuidePointer::OnClickReturnObject);
  }
  // Both must be read before SetParent, which changes them.
  originalParent_ = btn.Parent();
  originalSiblingIndex_ = btn.SiblingIndex();
  btn.SetParent(*view_->ButtonHolder, false);
  FollowOriginalPlace();
  ShowHandAt(btn, isTopHand);
}

void GuidePointer::LateUpdate() {
  if (!focusButtonObject_) return;
  // If the button or its old parent is hidden or gone, the button goes back without its callback,
  // since nobody clicked it.
  if (IsShown(*focusButtonObject_) && originalParent_ && IsShown(*originalParent_)) {
    FollowOriginalPlace();
  } else {
    PutBack();
  }
}

void GuidePointer::FollowOriginalPlace() {
  const Node& mask = *view_->BlockClickMask;
  const Node& parent = *originalParent_;
  Node& holder = *view_->ButtonHolder;
  // The holder takes on the parent's pivot, size, scale and position, so the button lies in it as
  // it lay in the parent. Only the x scale is used, which supposes that both axes are scaled
  // alike.
  holder.SetPivot(parent.Pivot());
  holder.SetSize(parent.Size());
  holder.SetScale(parent.WorldScale().x / mask.WorldScale().x);
  // The holder first returns to the parent's exact place, so the button is measured without the
  // last frame's shift. Otherwise a button pushed in by 20 would measure as fitting, get a shift
  // of 0 and jump back out on every other frame.
  holder.SetPosition(parent.Position());
  holder.SetPosition(parent.Position() +
                     WayInto(mask.WorldRect(), focusButtonObject_->WorldRect()));
  view_->Hand->Parent()->SetPosition(focusButtonObject_->Position());
}

void GuidePointer::OnClickReturnObject() {
  if (ForceUpdateController::isNeedToUpdate() || !focusButtonObject_) return;
  // The button is back in place and the callback taken out before it runs, so the callback may
  // isolate another button.
  PutBack();
  std::exchange(onIsolatedClick_, nullptr)();
}

// Counts as a click on the button: its callback runs, and a pending forced update holds it back
// too.
void GuidePointer::ForceReturnIsolateBtn(const Node* btn) {
  if (btn == focusButtonObject_) OnClickReturnObject();
}

void GuidePointer::PutBack() {
  // Cleared at the start, so a second call finds nothing to do.
  Node* btn = std::exchange(focusButtonObject_, nullptr);
  if (!btn) return;
  if (Button* button = btn->GetInChildren<Button>()) {
    button->onClick.Remove(this, &GuidePointer::OnClickReturnObject);
  }
  btn->SetTag({});
  if (originalParent_) {
    btn->SetParent(*originalParent_, false);
    // The index counts among the parent's children, so it can be restored only after the parent.
    btn->SetSiblingIndex(originalSiblingIndex_);
  } else {
    // With its old parent gone the button has nowhere to return to, and would otherwise stay in
    // the holder.
    btn->Destroy();
  }
  view_->BlockClickMask->SetActive(false);
  view_->ShadowMask_ui->SetActive(false);
  HideHand();
}

void GuidePointer::ShowHandAt(const Node& btn, bool isTopHand) {
  // The old sequence has to end first, or two would move the same hand.
  handAnimSequence_.Kill();
  view_->BottomHand->SetActive(!isTopHand);
  view_->TopHand->SetActive(isTopHand);
  view_->Hand->SetActive(true);
  // The hand's parent is put on the button, and the hand itself moves relative to that parent.
  view_->Hand->Parent()->SetPosition(btn.Position());
  handAnimSequence_ = Beckon(*view_->Hand);
}

void GuidePointer::HideHand() {
  handAnimSequence_.Kill();
  view_->Hand->SetActive(false);
  view_->BottomHand->SetActive(false);
  view_->TopHand->SetActive(false);
}

void GuidePointer::AddHandAnimOn(UIButtonTarget btn) {
  if (Node* object = GetUIButtonObject(btn)) AddHandAnimOn(*object);
}

void GuidePointer::AddHandAnimOn(Node& btn) {
  Button* button = btn.GetInChildren<Button>();
  // A marked button already has a hand, or is waiting or lifted, so it gets no second one.
  if (!button || btn.Tag() == kMark) return;
  btn.SetTag(kMark);

  Node& hand = btn.AddChild(view_->BottomHand->node().Name());
  Image& picture = hand.Add<Image>(view_->BottomHand->sprite);
  // The picture must not catch the tap that is meant for the button beneath it.
  picture.raycastTarget = false;
  picture.SetNativeSize();
  Beckon(hand);
  // The handler belongs to the hand, and so ends with it.
  button->onClick.Add(&hand, [&btn, &hand] {
    if (ForceUpdateController::isNeedToUpdate()) return;
    // With the mark gone, the button can be given a hand again later.
    btn.SetTag({});
    hand.Destroy();
  });
}

}  // namespace screens
