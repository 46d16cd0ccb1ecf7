// Holds the three boost offers of the campus scene and the window they share. The ship's and the
// classrooms' offers run; the gates' offer is prepared too, but its timer is not started.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"
#include "rewards/boosts/boost_offer.h"

namespace rewards {

class ADPopupController : public foundation::PanelControllerBase,
                          public engine::Singleton<ADPopupController> {
 public:
  // Raised when that offer's ad is rewarded.
  static engine::Event<>& OnWatchComplete(BoostType type);
  static engine::Event<>& OnBusWatchComplete() { return OnWatchComplete(BoostType::BUS); }
  static engine::Event<>& OnShopsWatchComplete() { return OnWatchComplete(BoostType::SHOPS); }
  static engine::Event<>& OnCheckoutsWatchComplete() {
    return OnWatchComplete(BoostType::CHECKOUTS);
  }

  // Reads the configuration again, once, when the remote settings have arrived.
  void ReloadRemoteConfig();

  void OnLoadingSceneStart() override;
  void OnGameSceneStart() override;
  bool IsPanel() override { return false; }
  engine::Node* GetPanel() override { return &aDPopupWindow2->node(); }

  engine::Handle<ADPopup> aDPopup;
  engine::Handle<ADPopupWindow2> aDPopupWindow2;
  BoostStatus BusBoostStatus{BoostType::BUS};
  BoostStatus ShopsBoostStatus{BoostType::SHOPS};
  BoostStatus CheckoutsBoostStatus{BoostType::CHECKOUTS};

 private:
  void LoadConfig(const foundation::ConfigValue& gameData);
  void DelayInit();

  BoostOffer bus_{*this, BusBoostStatus};
  BoostOffer shops_{*this, ShopsBoostStatus};
  BoostOffer checkouts_{*this, CheckoutsBoostStatus};
  bool hasReloadRemoteConfig_ = false;
};

}  // namespace rewards
