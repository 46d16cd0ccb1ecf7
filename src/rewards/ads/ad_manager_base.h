// The contract of the rewarded-ad service: ask whether a video is ready, hand over five callbacks,
// play. The last caller owns every event. Features go through RewardedAd, which does all three.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/event.h"

namespace rewards {

// Banners and interstitials are not supported.
class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("this kind of ad is not implemented") {}
};

class ADManagerBase {
 public:
  // Each is given the placement.
  using AdCallback = engine::Callback<const std::string&>;
  using AdEvent = engine::Event<const std::string&>;

  enum class RewardPlaceId {
    TeacherDouble,
    StudentBoat,
    OfflineDouble,
    IncomeDouble,
    SignInReward,
    DragonReward,
    GiftLoad,
  };

  virtual ~ADManagerBase() = default;

  // An empty `placementId` stands for no placement.
  virtual void PlayRewardAd(const std::string& placementId) = 0;
  virtual bool isRewardReady(const std::string& placementId) = 0;
  virtual void PlayInterstitialAd(const std::string& placementId);
  virtual bool isInterstitialReady(const std::string& placementId) = 0;
  virtual void PlayBannerAd(const std::string& placementId);
  virtual bool isBannerReady(const std::string& placementId);
  virtual void InitAd() = 0;
  virtual std::string GetPlaceIdString(RewardPlaceId rewardPlaceId) = 0;

  // They serve every video until the next call. `open` and `close` are followed by the two lists
  // below as those are now.
  void SetRewardCallback(AdCallback open, AdCallback close, AdCallback given, AdCallback abandon,
                         AdCallback click);
  // The last caller lets go of the video it asked for: it hears no more of it, and a video that has
  // not opened is not shown, unless the network cannot call it off. Changes nothing for a caller
  // whose callbacks were replaced since.
  void WithdrawRewardAd(const engine::Object& caller);
  // Whether the videos are still served to this caller's callbacks.
  bool ServesRewardAdTo(const engine::Object& caller) const {
    return rewardCaller_.BelongsTo(&caller);
  }
  void SetBannerCallback(AdCallback didShow, AdCallback didRemove);
  void SetInterstitialCallback(AdCallback didShow, AdCallback didClose);

  // For whoever has to hear of every video, such as the sound.
  AdEvent OnRewardVideoOpen;
  AdEvent OnRewardVideoClose;

 protected:
  // Calls off a show that has not begun.
  virtual void CancelRewardAd() {}

  // A handler may set new callbacks, which an event survives.
  AdEvent rewardDidOpenCallbackDelegate_;
  AdEvent rewardDidCloseCallbackDelegate_;
  AdEvent rewardDidGivenCallbackDelegate_;
  AdEvent rewardDidAbandonCallbackDelegate_;
  AdEvent rewardDidClickCallbackDelegate_;
  AdCallback interstitialDidShowCallbackDelegate_;
  AdCallback interstitialDidCloseCallbackDelegate_;
  AdCallback bannerDidShowCallbackDelegate_;
  AdCallback bannerDidRemoveCallbackDelegate_;

 private:
  // The last caller's own `given`, which names that caller.
  AdCallback rewardCaller_;
};

}  // namespace rewards
