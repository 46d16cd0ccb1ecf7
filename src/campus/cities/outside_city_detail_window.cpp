/*
 * Shows the next city with its price and starts the trip there. Open fills the popup anew each
 * time. The button then sets the ship moving and closes the popup, while the city change itself
 * waits for the ship's OnMoveFinish.
 */
#include "campus/cities/outside_city_detail_window.h"

#include <algorithm>

#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_controller.h"
#include "campus/cities/city_texts.h"
#include "campus/cities/ship_movement.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_config.h"
#include "services/analytics/analytics.h"

namespace campus {

void OutsideCityDetailWindow::InitUI() {
  // The popup starts hidden, before its texts are filled in.
  node().Get<engine::Canvas>()->SetEnabled(false);
  CityWindow::InitUI();
  Alert0->SetText(foundation::GameConfig::GetTranslation("city_tip2"));
  UnlockBtn->onClick.Add(this, &OutsideCityDetailWindow::OnUnlockBtnClick);
}

void OutsideCityDetailWindow::Open(int cityIndex) {
  // Past the last city the index stays on it: with five cities, 5 becomes 4.
  const int city = std::min(cityIndex, CityChain::MaxCityNum() - 1);
  const CityPanel2& map = *CityPanel2Controller::Instance()->cityPanel2;
  Fill(CityName(city), CityDescription(city), map.GetCityIconSprite(city), CityFactorFigure(city));
  UnlockBtn->interactable = CityChain::CanUnlockNewCity();
  UnlockBtnTitle->SetText(NextCityPriceFigure());
  ShowPanelAnim();
}

void OutsideCityDetailWindow::OnUnlockBtnClick() {
  services::Analytics::CreateEvent("game_island_goto_click")
      .Record("i", CityChain::HasUnlockCityNum())
      .Send();
  ShipMovement& ship = *ShipMovement::Instance();
  // Added for each trip, because the ship clears the event once it has raised it.
  ship.OnMoveFinish.AddUnique(CityPanel2Controller::Instance().Get(),
                              &CityPanel2Controller::OnAvatarMoveFinish);
  ship.Move();
  HidePanelAnim();
}

}  // namespace campus
