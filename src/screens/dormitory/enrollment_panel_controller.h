// The dormitory panel: shows how full the beds are, and sells more of them and a higher enrollment.
// The canvas hub opens it when the dormitory is tapped.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace screens {

struct EnrollmentPanel;

class EnrollmentPanelController : public foundation::PanelControllerBase,
                                  public engine::Singleton<EnrollmentPanelController> {
 public:
  void OnClickCloseBtn();
  void UpdateBtnStatus();
  // Only the occupancy and the buttons: nothing else changes by itself.
  void UpdateUIPerSec();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
  engine::Node* GetPanel() override;
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<EnrollmentPanel> enrollmentPanel;

 private:
  void DrawOccupancy();
  void UpgradeItem1();
  void UpgradeItem2();
};

}  // namespace screens
