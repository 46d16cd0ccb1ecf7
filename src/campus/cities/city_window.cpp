/*
 * Fills, shows and hides a city popup. InitUI connects the close button once, Fill writes the
 * texts and the icon, and the animated show and hide go through GameCanvasManager and notify the
 * guide.
 */
#include "campus/cities/city_window.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/hub/game_canvas_manager.h"

namespace campus {

using foundation::GameCanvasManager;
using foundation::GameConfig;
using foundation::NewGuideHelper;

void CityWindow::InitUI() {
  // Adds a handler on each call, so it belongs in the one-time setup, as in CityPanel2::Start.
  CloseBtn->onClick.Add(this, &CityWindow::HidePanelAnim);
  Alert2->SetText(GameConfig::GetTranslation("city_tip"));
}

void CityWindow::Fill(std::string_view name, std::string_view desc, engine::Sprite icon,
                      std::string_view factor) {
  Title->SetText(name);
  Desc->SetText(desc);
  CityIcon->sprite = icon;
  Factor->SetText(factor);
  // The factor appears twice: plain in its own label, and here as a coloured argument of the
  // translated sentence.
  Alert1->SetText(GameConfig::GetTranslation("city_income_des",
                                             {fmt::format("<color=#F4A101>{0}</color>", factor)}));
}

void CityWindow::ShowPanelAnim() {
  GameCanvasManager::ShowPanelAnim(node());
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnCityPanelDetailWindowOpen);
}

void CityWindow::HidePanelAnim() {
  GameCanvasManager::HidePanelAnim(node());
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnCityPanelDetailWindowClose);
}

// Sends no guide command, unlike the animated close.
void CityWindow::HidePanelWithoutAnim() {
  // Scale 0 and a disabled canvas take the popup off the screen at once.
  node().SetScale(0);
  node().Get<engine::Canvas>()->SetEnabled(false);
}

bool CityWindow::IsPanelOpening() const { return GameCanvasManager::IsPanelOpening(node()); }

}  // namespace campus
