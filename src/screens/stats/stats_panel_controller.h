// The statistics panel: the campus's totals and a row for each built classroom, with the best and
// the weakest marked. The main screen and the president's building open it.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace screens {

class StatsPanel;

class StatsPanelController : public foundation::PanelControllerBase,
                             public engine::Singleton<StatsPanelController> {
 public:
  void OnClickCloseBtn();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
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
