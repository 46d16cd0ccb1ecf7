/*
 * Runs the countdown bar frame by frame and swaps the picture of the offer window.
 */
#include "rewards/boosts/ad_popup.h"

#include "engine/time/time.h"
#include "engine/ui/bar.h"
#include "engine/ui/image.h"

namespace rewards {

void CountdownBar::PlayScrollBarAnim(float duration) {
  if (std::exchange(isPlaying_, true)) return;
  duration_ = duration;
  times_ = 0;
}

void CountdownBar::Update() {
  if (!isPlaying_) return;
  times_ += engine::Time::Delta();
  isPlaying_ = times_ <= duration_;
  // The bar shows the share of time left: 4 seconds into 10 gives 0.6. Past the end it is set to
  // exactly 0.
  Scrollbar->SetValue(isPlaying_ ? 1 - times_ / duration_ : 0);
}

void ADPopupWindow2::SetShipImg() { MainImage->sprite = ShipSprite; }

void ADPopupWindow2::SetTeacherImg() { MainImage->sprite = TeacherSprite; }

}  // namespace rewards
