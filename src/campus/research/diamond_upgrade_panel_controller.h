// Runs the research panel: fills the cells of its list from DiamondUpgradeData and buys a level
// when a cell's button is tapped.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace campus {

class DiamondUpgradePanel;

class DiamondUpgradePanelController : public foundation::PanelControllerBase,
                                      public engine::Singleton<DiamondUpgradePanelController> {
 public:
  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override { InitUI(); }
  engine::Node* GetPanel() override;
  void OnShow() override;
  void OnHide() override;
  void InitUI() override;
  void UpdateUI() override;

  void OnClickCloseBtn();

  engine::Handle<DiamondUpgradePanel> diamondUpgradePanel;

 private:
  void OnUpdateCell(engine::Node& cell, int index);
  void Buy(int index);
};

}  // namespace campus
