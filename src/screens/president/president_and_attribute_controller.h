// The president panel: one tab opens classrooms for money, the other repeats the statistics. The
// game itself does not offer it; the developer tools start and open it.
#pragma once

#include "screens/areas/area_panel_controller.h"

namespace screens {

class PresidentAndAttributePanel;
struct PresidentScrollItem;

class PresidentAndAttributeController
    : public AreaPanelController<PresidentAndAttributeController> {
 public:
  // OnGameSceneStart has to run once before either.
  void OpenPanelPresident();
  void OpenPanelAttribute();

  void OnClickPresidentTabBtn();
  void OnClickAttributeTabBtn();
  void OnClickCloseBtn();
  void OnUnlockBtnClick(int index);

  engine::Node* GetPanel() override;
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<PresidentAndAttributePanel> presidentAndAttributePanel;

 private:
  void AddEvents();
  void AddUnlockEvents();
  PresidentScrollItem& ManagementRow(int index) const;
  void DrawManagementRow(int index);
};

}  // namespace screens
