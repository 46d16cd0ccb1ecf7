// The station panel: sells a shorter wait between trains and more cabins. The canvas hub opens it
// when the station is tapped.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace screens {

struct TrainPanel;

class TrainPanelController : public foundation::PanelControllerBase,
                             public engine::Singleton<TrainPanelController> {
 public:
  void OnClickCloseBtn();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
  engine::Node* GetPanel() override;
  void OnShow() override;
  void OnHide() override;
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<TrainPanel> trainPanel;

 private:
  void UpgradeItem1();
  void UpgradeItem2();
  static void OnUpgradeItem1Finish();
  static void OnUpgradeItem2Finish();
};

}  // namespace screens
