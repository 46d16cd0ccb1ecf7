#include "rewards/ads/ad_manager_fake.h"

#include "engine/time/routine.h"
#include "foundation/util/internet_checker.h"

namespace rewards {
namespace {

constexpr char kPlacement[] = "fake";
constexpr double kVideoSeconds = 3;
// A build of this version lets testers see the no-ad dialog by going offline.
constexpr char kOfflineTestVersion[] = "1.2.3";

}  // namespace

void ADManagerFake::PlayRewardAd(const std::string& /*placementId*/) {
  rewardDidOpenCallbackDelegate_(kPlacement);
  engine::CallLater(this, kVideoSeconds, [this] {
    rewardDidGivenCallbackDelegate_(kPlacement);
    rewardDidCloseCallbackDelegate_(kPlacement);
  });
}

bool ADManagerFake::isRewardReady(const std::string& /*placementId*/) {
  return platform::ThisDevice().AppVersion() != kOfflineTestVersion ||
         foundation::InternetChecker::IsInternetAvaiable();
}

std::string ADManagerFake::GetPlaceIdString(RewardPlaceId /*rewardPlaceId*/) { return kPlacement; }

}  // namespace rewards
