/*
 * Hands the rewarded-ad service to the engine's shared state and then starts it; lookups go
 * through that state.
 */
#include "rewards/ads/ad_manager.h"

#include "engine/core/state.h"
#include "rewards/ads/ad_manager_network.h"

namespace rewards {

void ADManager::init() { Install(std::make_unique<ADManagerNetwork>()); }

void ADManager::Install(std::unique_ptr<ADManagerBase> service) {
  engine::Provide<ADManagerBase>(std::move(service)).InitAd();
}

ADManagerBase* ADManager::adManagerBase() { return engine::TryUse<ADManagerBase>(); }

// The null check comes first, as this may be asked before there is a service.
bool ADManager::IsAnyRewardReady() { return adManagerBase() && adManagerBase()->isRewardReady({}); }

}  // namespace rewards
