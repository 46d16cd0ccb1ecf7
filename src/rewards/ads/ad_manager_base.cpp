/*
 * Stores the callbacks through which an ad service reports its progress. Setting the reward
 * callbacks replaces all five events together and keeps a copy of `given` as the mark of who owns
 * the videos. Withdrawing compares that mark with the caller before it clears anything.
 */
#include "rewards/ads/ad_manager_base.h"

#include "engine/core/object.h"

namespace rewards {
namespace {

using AdEvent = ADManagerBase::AdEvent;

AdEvent Combined(ADManagerBase::AdCallback first, AdEvent then = {}) {
  AdEvent all;
  // The caller's own callback is added ahead of the shared listeners.
  all.Add(std::move(first));
  all.Add(engine::Process(), std::move(then));
  return all;
}

}  // namespace

void ADManagerBase::PlayInterstitialAd(const std::string& /*placementId*/) {
  throw NotImplementedError();
}

void ADManagerBase::PlayBannerAd(const std::string& /*placementId*/) {
  throw NotImplementedError();
}

bool ADManagerBase::isBannerReady(const std::string& /*placementId*/) {
  throw NotImplementedError();
}

void ADManagerBase::SetRewardCallback(AdCallback open, AdCallback close, AdCallback given,
                                      AdCallback abandon, AdCallback click) {
  // Copied before `given` is moved from below.
  rewardCaller_ = given;
  rewardDidOpenCallbackDelegate_ = Combined(std::move(open), OnRewardVideoOpen);
  rewardDidCloseCallbackDelegate_ = Combined(std::move(close), OnRewardVideoClose);
  rewardDidGivenCallbackDelegate_ = Combined(std::move(given));
  rewardDidAbandonCallbackDelegate_ = Combined(std::move(abandon));
  rewardDidClickCallbackDelegate_ = Combined(std::move(click));
}

void ADManagerBase::WithdrawRewardAd(const engine::Object& caller) {
  if (!rewardCaller_.BelongsTo(&caller)) return;
  // The callbacks are emptied before the show is called off, so nothing the cancelling sets off
  // reaches the caller. The shared open and close listeners stay attached.
  SetRewardCallback({}, {}, {}, {}, {});
  CancelRewardAd();
}

void ADManagerBase::SetBannerCallback(AdCallback didShow, AdCallback didRemove) {
  bannerDidShowCallbackDelegate_ = std::move(didShow);
  bannerDidRemoveCallbackDelegate_ = std::move(didRemove);
}

void ADManagerBase::SetInterstitialCallback(AdCallback didShow, AdCallback didClose) {
  interstitialDidShowCallbackDelegate_ = std::move(didShow);
  interstitialDidCloseCallbackDelegate_ = std::move(didClose);
}

}  // namespace rewards
