// The desktop's ad network. It talks to nobody: every video is the game's own short clip on the
// AdScreen, and the download behind its bar fetches nothing.
#pragma once

#include "platform/ads/ad_network.h"

namespace platform {

class ServiceCalls;

class StandInAdNetwork : public AdNetwork {
 public:
  explicit StandInAdNetwork(ServiceCalls& calls) : calls_(calls) {}

  void RequestPermissions() override;
  void LoadRewardVideo(const AdSlot& slot, AdListener& listener) override;

 private:
  ServiceCalls& calls_;
};

}  // namespace platform
