/*
 * Slides the classroom panel's blocks when the player pages, and runs the hint about holding the
 * button. A slide has two halves, with OnContentChange called between them so that the content can
 * be swapped. The hint starts from the defaults that InitHasLongPress saves and Revert restores.
 */
#include "screens/classroom/lesson_panel.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "screens/areas/panel_texts.h"

namespace screens {
using namespace engine;

namespace {

constexpr char kLongPressKey[] = "hasEverLongPress";

constexpr float kHintRise = 150;
constexpr float kHintRiseSeconds = 3;
constexpr float kHintFadeDelaySeconds = 2;
constexpr float kHintFadeSeconds = 2;
constexpr float kHintSeconds = 5;

}  // namespace

void LessonPanel::Slide(float offset) {
  // A second slide would take the half-moved blocks' places for their home positions.
  if (isMoving_) return;
  isMoving_ = true;

  const Tween slide = Sequence(this);
  for (Node* block : std::array<Node*, 4>{AnimItem1, AnimItem2, AnimItem3, AnimItem4}) {
    const Vec2 home = block->AnchoredPosition();
    const auto place = [block, home](float x) { block->SetAnchoredPosition(home + Vec2{x, 0}); };
    slide.Insert(0, TweenValue(block, 0, offset, duration, place));
    // With the default values a block goes from 0 to 800 in 0.2 seconds, then jumps to -800 and is
    // back at 0 after 0.4.
    slide.Insert(duration, TweenValue(block, -offset, 0, duration, place));
  }
  slide.OnComplete(this, [this] { isMoving_ = false; });
  Sequence(this).AppendInterval(duration).OnComplete(this, &LessonPanel::OnAnimMid);
}

void LessonPanel::OnAnimMid() {
  Log::Info("OnContentChange");
  OnContentChange();
}

void LessonPanel::InitHasLongPress() {
  Translate({{LongPressRemindText, "press_tip"}});
  GetHasEverLongPress();
  LongPressRemind->SetActive(false);
  // Must be read before the hint first moves, as Revert goes back to these values.
  defaultPos_ = LongPressRemind->LocalPosition();
  defaultImgColor_ = LongPressRemindImg->color;
  defaultTextColor_ = LongPressRemindText->color;
}

bool LessonPanel::GetHasEverLongPress() {
  // The save is read once and the answer kept; a value other than 1 counts as not yet held.
  if (!hasEverLongPress_) hasEverLongPress_ = foundation::ReadSavedInt(kLongPressKey) == 1;
  return *hasEverLongPress_;
}

void LessonPanel::SetHasLongPressTrue() {
  if (GetHasEverLongPress()) return;
  foundation::UserSaveManager::SetInt(kLongPressKey, 1);
  hasEverLongPress_ = true;
}

void LessonPanel::ShowRemindLongPress() {
  if (GetHasEverLongPress() || LongPressRemind->ActiveSelf()) return;
  LongPressRemind->SetActive(true);
  TweenLocalMoveY(*LongPressRemind, defaultPos_.y + kHintRise, kHintRiseSeconds);
  TweenFade(*LongPressRemindImg, 0, kHintFadeSeconds).SetDelay(kHintFadeDelaySeconds);
  TweenFade(*LongPressRemindText, 0, kHintFadeSeconds).SetDelay(kHintFadeDelaySeconds);
  // The rise ends at 3 seconds and the fades at 2 + 2 = 4, so by 5 nothing is still moving the
  // hint.
  CallLater(this, kHintSeconds, [this] { Revert(); });
}

void LessonPanel::Revert() {
  LongPressRemind->SetLocalPosition(defaultPos_);
  LongPressRemindImg->color = defaultImgColor_;
  LongPressRemindText->color = defaultTextColor_;
  LongPressRemind->SetActive(false);
}

}  // namespace screens
