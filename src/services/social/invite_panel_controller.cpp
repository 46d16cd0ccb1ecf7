/*
 * Shows the invite panel and keeps its one line of text in step with FacebookManager. The text is
 * rebuilt on each Show and after each invite answer, and nothing is cached here. Opening and
 * closing go through GameCanvasManager, which is also asked whether the panel is open.
 */
#include "services/social/invite_panel_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "foundation/hub/game_canvas_manager.h"
#include "services/social/facebook_manager.h"

namespace services {

using foundation::GameCanvasManager;

void InvitePanelController::Awake() {
  RegisterInstance();
  content->Get<engine::Canvas>()->SetEnabled(false);
}

void InvitePanelController::Update() {
  // The order matters: the key is taken only once the panel is known to be open. Reversed, a
  // closed panel would swallow the back key.
  if (GameCanvasManager::IsPanelOpening(*content) && engine::Input::TakeKey(engine::Key::Back)) {
    Hide();
  }
}

void InvitePanelController::Show() {
  GameCanvasManager::ShowPanelAnim(*content);
  Refresh();
}

void InvitePanelController::Hide() { GameCanvasManager::HidePanelAnim(*content); }

void InvitePanelController::OnClickInvite() {
  FacebookManager::Instance()->AppRequest({this, [this](bool status) {
                                             engine::Log::Error("{}", status);
                                             // The status is not consulted, because redrawing an
                                             // unchanged count does no harm.
                                             Refresh();
                                           }});
}

void InvitePanelController::Refresh() {
  FacebookManager& social = *FacebookManager::Instance();
  // With 3 friends at 5 percent the placeholders receive 3, 5 and 15. Asking for the total also
  // renews the rate that GetBuffRate returns.
  descContent->SetText(fmt::format(RichFormatString, social.GetInvitedPersons(),
                                   social.GetBuffPercent(), social.GetTotalBuffPercent()));
}

}  // namespace services
