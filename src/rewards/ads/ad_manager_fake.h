// A rewarded-ad service for developers: it shows nothing and pays three seconds after it is asked.
#pragma once

#include "rewards/ads/ad_manager_base.h"

namespace rewards {

class ADManagerFake : public ADManagerBase, public engine::Object {
 public:
  void PlayRewardAd(const std::string& placementId) override;
  bool isRewardReady(const std::string& placementId) override;
  bool isInterstitialReady(const std::string& /*placementId*/) override { return true; }
  void InitAd() override {}
  std::string GetPlaceIdString(RewardPlaceId rewardPlaceId) override;
};

}  // namespace rewards
