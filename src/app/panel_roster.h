// Every panel of the campus scene, in the four fixed orders that the canvas hub follows.
#pragma once

#include <vector>

#include "foundation/ports.h"

namespace app {

class PanelRoster : public foundation::PanelRosterPort {
 public:
  void HandOverViews(foundation::GameCanvasManager& hub) override;
  std::vector<engine::Handle<engine::Component>> ModalViews(
      foundation::GameCanvasManager& hub) override;
  void StartControllers() override;
  void HideAllPanels() override;
};

}  // namespace app
