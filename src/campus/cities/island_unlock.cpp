/*
 * Fills the island's board once at start and turns taps on it into the popup of the next city. The
 * value of CityChain::HasUnlockCityNum doubles as the next city's index, as cities count from 0:
 * with two unlocked, index 2 is the third city.
 */
#include "campus/cities/island_unlock.h"

#include "campus/cities/city_chain.h"
#include "campus/cities/city_texts.h"
#include "campus/cities/outside_city_detail_window.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/config/game_config.h"
#include "services/analytics/analytics.h"

namespace campus {

using foundation::GameConfig;

void IslandUnlock::Init() {
  BoardText->SetText(NextCityPriceFigure());
  DescText->SetText(GameConfig::GetTranslation("city_move_des"));
  ButtonNormalText->SetText(GameConfig::GetTranslation("city_move_btn"));
  // Copied from the normal caption, so that the text stays the same when the look changes.
  ButtonPressText->SetText(ButtonNormalText->Text());
  Income->SetText(GameConfig::GetTranslation("city_times"));
  Factor->SetText("x" + CityFactorFigure(CityChain::HasUnlockCityNum()));
  ShowNormal();

  clickAreaManager->onClickDelegate.Add(this, &IslandUnlock::OnClick);
  clickAreaManager->onPointDownDelegate.Add(this, &IslandUnlock::ShowPress);
  clickAreaManager->onPointUpDelegate.Add(this, &IslandUnlock::ShowNormal);
}

void IslandUnlock::OnClick() {
  // Read again at each tap, so the event and the popup agree on the city.
  const int nextCity = CityChain::HasUnlockCityNum();
  services::Analytics::CreateEvent("island_city_unlock_click").Record("i", nextCity).Send();
  OutsideCityDetailWindow::Instance()->Open(nextCity);
}

void IslandUnlock::ShowButton(bool pressed) {
  ButtonNormal->SetActive(!pressed);
  ButtonPress->SetActive(pressed);
}

}  // namespace campus
