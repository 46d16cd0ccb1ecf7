// The dormitory panel: shows how full the beds are, and sells more of them and a higher enrollment.
// The canvas hub opens it when the dormitory is tapped.
#pragma once

#include "screens/areas/area_panel_controller.h"

namespace screens {

struct EnrollmentPanel;

class EnrollmentPanelController : public AreaPanelController<EnrollmentPanelController> {
 public:
  void OnClickCloseBtn();
  void UpdateBtnStatus();
  // Only the occupancy and the buttons: nothing else changes by itself.
  void UpdateUIPerSec();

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
