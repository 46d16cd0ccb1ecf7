// The base of the panels that show a part of the campus: each is set up once for a scene and then
// follows the hub's one-second tick. `Controller` is the derived class, whose own UpdateUIPerSec is
// used if it has one.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/hub/panel_controller_base.h"

namespace screens {

template <class Controller>
class AreaPanelController : public foundation::PanelControllerBase,
                            public engine::Singleton<Controller> {
 public:
  void OnLoadingSceneStart() override { this->RegisterInstance(); }
  void OnGameSceneStart() override {
    InitUI();
    foundation::GameCanvasManager::Instance()->AddToUpdatePerSec(
        {static_cast<Controller*>(this), &Controller::UpdateUIPerSec});
  }
};

}  // namespace screens
