// The way to the one rewarded-ad service, which the loader creates and which lasts for the run.
#pragma once

#include <memory>

#include "rewards/ads/ad_manager_base.h"

namespace rewards {

class ADManager {
 public:
  // Starts the ad network's service.
  static void init();
  // Starts another service in its place.
  static void Install(std::unique_ptr<ADManagerBase> service);
  // Null until one of the two has run.
  static ADManagerBase* adManagerBase();
  // Whether there is a service and it has a video, whatever the placement.
  static bool IsAnyRewardReady();
};

}  // namespace rewards
