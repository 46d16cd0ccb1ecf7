// The statistics panel: the campus's totals and a row for each built classroom, with the best and
// the weakest marked. The main screen and the president's building open it.
#pragma once

#include "screens/areas/area_panel_controller.h"

namespace screens {

class StatsPanel;

class StatsPanelController : public AreaPanelController<StatsPanelController> {
 public:
  void OnClickCloseBtn();

  engine::Node* GetPanel() override;
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<StatsPanel> statsPanel;

 private:
  void AddEvents();
  void InitGrid();
  void UpdateGrid();
};

}  // namespace screens
