// The rewarded-ad service over the platform's ad network. It keeps one video loaded, turns the
// network's events into the five callbacks and loads the next video after each close. All
// placements share one slot.
#pragma once

#include "platform/ads/ad_network.h"
#include "rewards/ads/ad_manager_base.h"

namespace rewards {

class ADManagerNetwork : public ADManagerBase, public platform::AdListener {
 public:
  void PlayRewardAd(const std::string& placementId) override;
  bool isRewardReady(const std::string& placementId) override;
  bool isInterstitialReady(const std::string& /*placementId*/) override { return false; }
  void InitAd() override;
  std::string GetPlaceIdString(RewardPlaceId rewardPlaceId) override;

  void OnVideoLoaded(std::shared_ptr<platform::RewardVideo> video) override;
  void OnVideoCached() override;
  void OnLoadFailed(int code, const std::string& message) override;
  void OnVideoShown() override;
  void OnBarClicked() override;
  void OnVideoComplete() override;
  void OnRewardVerified(bool verified, int amount, const std::string& name) override;
  void OnVideoError() override;
  void OnVideoClosed() override;
  void OnNoActivity() override {}
  void OnDownload(const platform::AdDownload& download) override;

 protected:
  void CancelRewardAd() override;

 private:
  void LoadRewardAd();

  bool inited_ = false;
  bool isRewardVideoReady_ = false;
  // The last video delivered, also after it has closed.
  std::shared_ptr<platform::RewardVideo> rewardAd_;
};

}  // namespace rewards
