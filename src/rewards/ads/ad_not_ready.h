// The dialog that tells the player that no rewarded video is available.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "foundation/hub/panel_controller_base.h"

namespace rewards {

class ADNotReadyPanel : public engine::Component {
 public:
  // Makes the view work without its controller, with placeholder texts.
  void Init();

  engine::Handle<engine::Label> PanelTitle, Desc, BtnTitle;
  engine::Handle<engine::Button> Btn;
};

class ADNotReadyController : public foundation::PanelControllerBase,
                             public engine::Singleton<ADNotReadyController> {
 public:
  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override { InitUI(); }
  engine::Node* GetPanel() override { return &aDNotReadyPanel->node(); }
  void InitUI() override;
  void OnShow() override;

  engine::Handle<ADNotReadyPanel> aDNotReadyPanel;
};

}  // namespace rewards
