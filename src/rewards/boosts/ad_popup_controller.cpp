/*
 * Loads the settings of the three boosts, then connects the offers to their buttons and starts the
 * timers. The settings are read in the loading scene, before any timer runs, and may be replaced
 * once by the remote ones. The reward events live in engine state, so listeners reach them without
 * an instance.
 */
#include "rewards/boosts/ad_popup_controller.h"

#include <array>

#include "foundation/config/config_value.h"
#include "foundation/config/game_config.h"
#include "services/remote_config/remote_config_manager.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::GameConfig;

constexpr double kInitDelaySeconds = 2;

struct BoostEvents {
  std::array<Event<>, 3> onWatchComplete;
};

}  // namespace

Event<>& ADPopupController::OnWatchComplete(BoostType type) {
  // The type is the index, so BoostType's values must stay within 0 to 2.
  return State<BoostEvents>().onWatchComplete.at(static_cast<std::size_t>(type));
}

void ADPopupController::OnLoadingSceneStart() {
  RegisterInstance();
  LoadConfig(GameConfig::GameData());
}

void ADPopupController::LoadConfig(const foundation::ConfigValue& gameData) {
  const foundation::ConfigValue boosters = gameData["boosters"];
  BusBoostStatus.boostConfig = BoostConfig2::From(boosters["BUS"]);
  ShopsBoostStatus.boostConfig = BoostConfig2::From(boosters["SHOPS"]);
  CheckoutsBoostStatus.boostConfig = BoostConfig2::From(boosters["CHECKOUTS"]);
}

void ADPopupController::ReloadRemoteConfig() {
  // Until the remote settings are ready the flag stays false, so a later call tries again.
  if (hasReloadRemoteConfig_ || !services::RemoteConfigManager::isInited()) return;
  hasReloadRemoteConfig_ = true;
  LoadConfig(GameConfig::GameData(GameConfig::CheckAndGetGameDataJsonObject()));
}

void ADPopupController::OnGameSceneStart() {
  CallLater(this, kInitDelaySeconds, [this] { DelayInit(); });
}

void ADPopupController::DelayInit() {
  bus_.Init(aDPopup->Bus);
  shops_.Init(aDPopup->Shops);
  checkouts_.Init(aDPopup->Checkouts);
  for (BoostStatus* status : {&BusBoostStatus, &ShopsBoostStatus}) {
    // Started after the Init calls, so that the offers are already subscribed when the timers
    // raise their first events.
    StartRoutine(status->UpdateBoost({this, &ADPopupController::ReloadRemoteConfig}));
  }
}

}  // namespace rewards
