/*
 * Compares versions once the remote settings have been waited for and, if the game is too old,
 * raises a gate and opens a popup. The gate is a flag that isNeedToUpdate reads, and no code here
 * lowers it.
 */
#include "services/update/force_update_controller.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/general_popup_panel.h"
#include "platform/deployment.h"
#include "platform/device/device.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/update/version.h"

namespace services {

using foundation::GameConfig;
using foundation::GeneralPopupPanel;

namespace {

// Kept in the engine's state and not in the controller, so the static query needs no controller
// instance.
struct UpdateGate {
  bool raised = false;
};

}  // namespace

bool ForceUpdateController::isNeedToUpdate() { return engine::State<UpdateGate>().raised; }

void ForceUpdateController::OnGameSceneStart() {
  // The wait is needed because the lowest allowed version comes from the remote settings. The
  // check runs whatever the ready flag says.
  RemoteConfigManager::Instance()->WaitForRemoteConfigComplete(
      {this, [this](bool /*ready*/) { CheckVersion(); }});
}

void ForceUpdateController::CheckVersion() {
  if (!VersionManager::IsNeedToUpgrade()) return;
  engine::State<UpdateGate>().raised = true;
  GeneralPopupPanel& popup = *GeneralPopupPanel::Instance();
  // Init picks the one-button layout before its texts and button are fetched; index 0 is that
  // single button.
  popup.Init(GeneralPopupPanel::Type::yes);
  popup.GetTitleText()->SetText(GameConfig::GetTranslation("force_update_title"));
  popup.GetMainText()->SetText(GameConfig::GetTranslation("force_update_desc"));
  popup.GetYesButtonText(0)->SetText(GameConfig::GetTranslation("force_update_btn"));
  popup.GetYesButton(0)->onClick.Add(this, &ForceUpdateController::OnClickGoToStoreBtn);
  popup.Show();
}

void ForceUpdateController::OnClickGoToStoreBtn() {
  // Opening the store neither hides the popup nor lowers the gate, so a player who comes back
  // without updating is still held.
  platform::ThisDevice().OpenUrl(platform::Deployment().store_page_url);
}

}  // namespace services
