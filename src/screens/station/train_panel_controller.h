// The station panel: sells a shorter wait between trains and more cabins. The canvas hub opens it
// when the station is tapped.
#pragma once

#include "screens/areas/area_panel_controller.h"

namespace screens {

struct TrainPanel;

class TrainPanelController : public AreaPanelController<TrainPanelController> {
 public:
  void OnClickCloseBtn();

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
