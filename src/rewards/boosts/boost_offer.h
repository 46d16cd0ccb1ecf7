// One boost offer as the player meets it: its button slides in and out with its timer, a tap fills
// the offer window, and the window's ad starts the effect in the campus. The three offers differ
// only by their row in the table in boost_offer.cpp.
#pragma once

#include "engine/animation/tween.h"
#include "rewards/ads/rewarded_ad.h"
#include "rewards/boosts/ad_popup.h"
#include "rewards/boosts/boost_status.h"

namespace rewards {

class ADPopupController;
struct BoostOfferKind;

class BoostOffer : public engine::Object {
 public:
  // How far to the right of its resting place a hidden button waits.
  static constexpr float MoveDistance = 250;

  // The controller owns both the offer and its status.
  BoostOffer(ADPopupController& controller, BoostStatus& status);

  void Init(ADPopup::Offer view);
  void OnClickBoost();
  void PlayAD();
  void OnClickClose();
  // Hides the offer window.
  void Close();

 private:
  void OnBeginHide(float sec);
  void OnBeginShow(float sec);
  void OnShow(float sec);
  void OnBeginBoostEffectHappen();
  void OnBoostEffectHappen(float sec);
  void OnEndBoostEffect();

  void ShowWindow();
  void RewardDidGivenCallback();
  void Describe(AdStep step, services::AnalyticsEvent& event);

  void SetStatusLabels(std::string_view phase, float sec);
  void SetButtonOffset(float offset);
  engine::Tween MoveButton(float offset, float seconds);
  void PutButton(float offset);
  void ShakeAnimBegin();
  void ShakeAnimPause();

  ADPopupController& controller_;
  BoostStatus& status_;
  const BoostOfferKind& kind_;
  RewardedAd ad_;
  ADPopup::Offer view_;
  float defaultX_ = 0;
  float offset_ = 0;
  bool isFirstHide_ = true;
  bool hasClickThisTime_ = false;
  bool clickLimit_ = false;
  // The whole seconds of this showing, and those that were left at the last tick.
  std::int64_t canShowSec_ = 0;
  std::int64_t hasShowSec_ = 0;
  engine::Tween slide_;
  engine::Tween aminSequence_;
};

}  // namespace rewards
