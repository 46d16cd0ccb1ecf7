/*
 * Handles the back key through a chain of checks in Update, where the first that applies ends the
 * matter: a prize on show or a blocking guide swallows the key, open panels are closed, and only
 * then is the exit dialog shown.
 */
#include "screens/exit/exit_controller.h"

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/hub/game_canvas_manager.h"
#include "rewards/offline/offline_panel_controller.h"
#include "screens/areas/panel_texts.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/show/buy_success_panel.h"

namespace screens {
using namespace engine;

void ExitController::InitUI() {
  Translate({{exitPanel->PanelTitle, "exit_title"},
             {exitPanel->Desc, "exit_des"},
             {exitPanel->ExitBtnTitle, "exit_ok"},
             {exitPanel->NoExitBtnTitle, "exit_cancel"}});
  exitPanel->ExitBtn->onClick.Add(this, &ExitController::OnClickExit);
  exitPanel->NoExitBtn->onClick.Add(this, &ExitController::OnClickNoExit);
  hasInit_ = true;
}

void ExitController::Update() {
  // Until the game scene has started, the dialog has no texts or click handlers, so the key is
  // ignored.
  if (!hasInit_ || !Input::WasKeyPressed(Key::Back)) return;
  // The dialog would open unseen behind a prize.
  if (store::BuySuccessPanel::IsPresenting()) return;
  const auto guide = UserGuideController::Instance();
  if (guide && guide->IsUIBlocking()) return;
  const auto hub = foundation::GameCanvasManager::Instance();
  if (hub && hub->IsAnyPanelOpening()) {
    hub->HideAllPanels();
  } else {
    Show();
  }
}

void ExitController::OnClickExit() {
  // Saving must come before the request to quit, or the latest progress could be lost.
  rewards::OfflinePanelController::SaveGame();
  App::Current().RequestQuit();
}

}  // namespace screens
