// The back key: it closes the open panels, and when none is open it asks whether to leave the game.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace screens {

struct ExitPanel : engine::Component {
  engine::Handle<engine::Label> PanelTitle, Desc, ExitBtnTitle, NoExitBtnTitle;
  engine::Handle<engine::Button> ExitBtn, NoExitBtn;
};

class ExitController : public foundation::PanelControllerBase,
                       public engine::Singleton<ExitController> {
 public:
  static void OnClickExit();
  void OnClickNoExit() { Hide(); }

  void Update() override;
  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override { InitUI(); }
  engine::Node* GetPanel() override { return &exitPanel->node(); }
  void InitUI() override;

  engine::Handle<ExitPanel> exitPanel;

 private:
  bool hasInit_ = false;
};

}  // namespace screens
