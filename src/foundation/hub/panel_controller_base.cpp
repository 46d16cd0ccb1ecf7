/*
 * Wraps the hub's opening and closing of the node from GetPanel in the derived controller's hooks,
 * and refreshes its UI on the tick only while it is open.
 */
#include "foundation/hub/panel_controller_base.h"

#include "engine/scene/node.h"
#include "foundation/hub/game_canvas_manager.h"

namespace foundation {

// OnShow runs before the panel opens and UpdateUI after. A panel that is still shrinking counts as
// open, so Show returns at once.
void PanelControllerBase::Show() {
  if (IsPanelOpening()) return;
  OnShow();
  ShowPanelAnim();
  UpdateUI();
}

void PanelControllerBase::Hide() {
  if (!IsPanelOpening()) return;
  HidePanelAnim();
  OnHide();
}

bool PanelControllerBase::IsPanelAnimating() {
  const engine::Node* panel = GetPanel();
  return panel && GameCanvasManager::IsPanelAnimating(*panel);
}

void PanelControllerBase::UpdateUIPerSec() {
  if (IsPanelOpening()) UpdateUI();
}

void PanelControllerBase::ShowPanelAnim() {
  if (engine::Node* panel = GetPanel()) GameCanvasManager::ShowPanelAnim(*panel);
}

void PanelControllerBase::HidePanelAnim() {
  if (engine::Node* panel = GetPanel()) GameCanvasManager::HidePanelAnim(*panel);
}

bool PanelControllerBase::IsPanelOpening() {
  const engine::Node* panel = GetPanel();
  return panel && GameCanvasManager::IsPanelOpening(*panel);
}

}  // namespace foundation
