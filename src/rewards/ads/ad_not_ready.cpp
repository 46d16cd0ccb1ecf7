/*
 * Fills the no-ad dialog with translated texts, lets its one button close it and counts each
 * showing as an "ad_fail" event.
 */
#include "rewards/ads/ad_not_ready.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "services/analytics/analytics.h"

namespace rewards {

using foundation::GameConfig;

void ADNotReadyPanel::Init() {
  PanelTitle->SetText("AD Not Ready");
  Desc->SetText("AD Not Ready balabalabalabala");
  BtnTitle->SetText("OK");
  // Closes by switching off the view itself, as no controller is involved here.
  Btn->onClick.Add(this, [this] { SetActive(false); });
}

void ADNotReadyController::InitUI() {
  aDNotReadyPanel->PanelTitle->SetText(GameConfig::GetTranslation("no_ad_title"));
  aDNotReadyPanel->Desc->SetText(GameConfig::GetTranslation("no_ad_des"));
  aDNotReadyPanel->BtnTitle->SetText(GameConfig::GetTranslation("no_ad_ok"));
  // Goes through the controller's Hide, unlike the handler in ADNotReadyPanel::Init.
  aDNotReadyPanel->Btn->onClick.Add(this, &ADNotReadyController::Hide);
}

void ADNotReadyController::OnShow() { services::Analytics::CreateEvent("ad_fail").Send(); }

}  // namespace rewards
