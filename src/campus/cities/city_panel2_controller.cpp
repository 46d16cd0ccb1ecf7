/*
 * Drives the city map from the unlock button to the arrival in the next city. A click starts the
 * avatar and the dots; the avatar's finish brings up the loading panel, whose callback calls
 * UnlockNewCity. That pays, resets the campus and reloads the scene, or else CallOffMove puts the
 * map back. After the reload OnGameSceneStart sets up the new view and plays the arrival, told to
 * do so by IsGameSceneStartFromUnlockCity.
 */
#include "campus/cities/city_panel2_controller.h"

#include <algorithm>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_avatar_movement.h"
#include "campus/cities/city_detail_window.h"
#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_item.h"
#include "campus/cities/city_texts.h"
#include "campus/cities/loading_scene_panel_controller.h"
#include "campus/cities/ship_movement.h"
#include "campus/ports.h"
#include "campus/students/student_manager.h"
#include "campus/students/student_save.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/startup/game_loader.h"
#include "foundation/widgets/button_press_component.h"
#include "platform/prefs/key_value_store.h"
#include "platform/social/social_client.h"
#include "services/analytics/analytics.h"

namespace campus {

using namespace engine;
using foundation::NewGuideHelper;
using foundation::SFXType;
using services::Analytics;

namespace {

// A save may have come further than this version's cities go.
int CurrentCityOnMap() {
  // With 10 cities, a saved number of 12 gives index 9, the last on the map.
  return std::min(CityChain::HasUnlockCityNum(), CityChain::MaxCityNum()) - 1;
}

void ReportSceneEntered() {
  const double now = Time::RealtimeSinceStartup();
  // Here t2 is the time since startup, and t1 is the same less the loading time.
  Analytics::CreateEvent("enter_game_scene")
      .Record("t1", now - foundation::GameLoader::EnterLoadingCostTimeSec())
      .Record("t2", now)
      .Send()
      .Send(services::AnalyticsEvent::ReportPlatform::AppsFlyer);
}

}  // namespace

void CityPanel2Controller::OnLoadingSceneStart() { RegisterInstance(); }

void CityPanel2Controller::OnGameSceneStart() {
  // Comes before the arrival, since the scene's new view has no click handlers or item looks yet.
  InitUI();
  if (IsGameSceneStartFromUnlockCity) {
    PlayArrival();
  } else {
    ReportSceneEntered();
  }
  // The controller outlives the scene, so this is logged at its first campus start and not after
  // each city change.
  if (!isReportDataVerseLogin_) {
    isReportDataVerseLogin_ = true;
    Log::Info("Social client initialised: {}", Use<platform::SocialClient>().IsInitialized());
  }
}

Node* CityPanel2Controller::GetPanel() { return &cityPanel2->node(); }
void CityPanel2Controller::ShowPanelAnim() { GetPanel()->Get<Canvas>()->SetEnabled(true); }
// Switches the canvas and does not deactivate the node.
void CityPanel2Controller::HidePanelAnim() { GetPanel()->Get<Canvas>()->SetEnabled(false); }

void CityPanel2Controller::OnShow() {
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenCityPanel);
}

void CityPanel2Controller::InitUI() {
  // Ends the move that began in the scene before; left set, it would block the unlock button.
  isRunningUnlockCity = false;
  CityPanel2& view = *cityPanel2;
  view.CloseBtn->onClick.Add(this, &CityPanel2Controller::OnClickCloseBtn);

  const int current = CurrentCityOnMap();
  for (int city = 0; city < MaxCityNum(); ++city) {
    const CityPanel2Item& item = *view.items.at(city);
    item.UnlockBtn->onClick.Add(this, &CityPanel2Controller::OnClickUnlockBtn);
    // The index is captured by value, as the loop variable is gone by the time of a click.
    item.BigButton->onClick.Add(this, [this, city] { OnClickCityIcon(city); });
    view.SetFactor(city, CityFactorFigure(city));
    // For city number 3, indices 0 and 1 are passed, 2 is current, 3 is next and the rest are
    // locked.
    if (city < current) {
      view.SetHasSold(city);
    } else if (city == current) {
      view.SetCurrentUsing(city);
    } else if (city == current + 1) {
      view.SetNextCanUnlock(city);
    } else {
      view.SetCannotUnlock(city);
    }
  }
  ShowNextPrice();
  view.cityAvatarMovement->SetAvatarToBeginPos(current);
}

void CityPanel2Controller::UpdateUI() {
  if (HasNextCity()) {
    ShowNextPrice();
    // The current number serves as the next city's index. HasNextCity has made sure that it is
    // within the list.
    const Node& button = cityPanel2->items.at(HasUnlockCityNum())->UnlockBtn->node();
    button.Get<foundation::ButtonPressComponent>()->interactable = CanUnlockNewCity();
  }
  cityPanel2->SetYPos(CurrentCityOnMap());
  // The city at index 3 has three walked paths behind it, 0 to 2, so its index is also their
  // count.
  cityPanel2->initDots(CurrentCityOnMap());
}

void CityPanel2Controller::ShowNextPrice() {
  const std::string price = NextCityPriceFigure();
  for (const auto& item : cityPanel2->items) item->UnlockCost->SetText(price);
}

void CityPanel2Controller::OnClickCloseBtn() {
  foundation::PlaySFX(SFXType::button);
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnCloseCityPanel);
  Hide();
  // The popup may still be open over the map, and this close also unlocks the campus.
  cityPanel2->cityDetailWindow->HidePanelWithoutAnim();
}

void CityPanel2Controller::OnClickCityIcon(int index) {
  Analytics::CreateEvent("ui_city_icon_click").Record("i", index).Send();
  cityPanel2->cityDetailWindow->Open(index, CityName(index), CityDescription(index),
                                     cityPanel2->GetCityIconSprite(index), CityFactorFigure(index));
}

void CityPanel2Controller::OnClickUnlockBtn() {
  if (isRunningUnlockCity) return;
  // Sent before the money check, so clicks that the player cannot afford are counted too.
  Analytics::CreateEvent("ui_city_unlock_click").Record("i", HasUnlockCityNum()).Send();
  if (!CanUnlockNewCity()) return;

  // Nothing is paid yet. The flag keeps a second click from starting the hop again before
  // UnlockNewCity takes the money.
  isRunningUnlockCity = true;
  cityPanel2->cityAvatarMovement->Move(CurrentCityOnMap(),
                                       {this, &CityPanel2Controller::OnAvatarMoveFinish});
  cityPanel2->DotsTurnRedAnim(CurrentCityOnMap());
}

void CityPanel2Controller::OnAvatarMoveFinish() {
  // The number has not gone up yet, so it is the index of the city being travelled to.
  LoadingScenePanelController::Instance()->Show(
      {this, &CityPanel2Controller::OnBlackMaskAnimFinish}, HasUnlockCityNum());
}

void CityPanel2Controller::OnBlackMaskAnimFinish() {
  if (!UnlockNewCity()) CallOffMove();
}

bool CityPanel2Controller::UnlockNewCity() {
  // Must come before the number is raised, because the price is that of the city after the current
  // number. In the last city the price is infinite.
  if (!Wallet::CostMoney(GetCityUnlockPrice())) return false;
  Use<UnlockRewardPort>().UnlockCity();
  SetHasUnlockCityNum(HasUnlockCityNum() + 1);
  Use<UnlockRewardPort>().BeginPakcageCountDown();

  ShopBase::ResetByChangeCity();
  Portal::ResetByChangeCity();
  Parking::ResetByChangeCity();
  Train::ResetByChangeCity();
  Wallet::ClearMoney();
  Use<ExitTimePort>().RecordExitGameTimeStamp();
  // Raised after the resets, so that listeners find the new number and the cleared money.
  OnUnlockNewCity()();

  StudentManager::SetIsChangeCity(true);
  StudentSave::Clear();
  // Has to be set before the scene loads, as OnGameSceneStart reads it to choose between the
  // arrival and the ordinary start report.
  IsGameSceneStartFromUnlockCity = true;
  // Every flush writes the areas, so the new number is never stored with the old city's levels.
  platform::Prefs().Flush();
  Use<ExitTimePort>().OnLoadSceneTrigger();
  Scenes::Load(foundation::kGameSceneName);
  return true;
}

// The player can close the map during the hop and spend the money.
void CityPanel2Controller::CallOffMove() {
  isRunningUnlockCity = false;
  cityPanel2->cityAvatarMovement->SetAvatarToBeginPos(CurrentCityOnMap());
  ShipMovement::Instance()->ReturnToMooring();
  // The walk has painted its path red; ChangeDots forgot the painted count, so initDots repaints
  // and the path turns gray again.
  UpdateUI();
  LoadingScenePanelController::SetIsChangeCity(false);
  LoadingScenePanelController::Instance()->Hide(nullptr);
}

void CityPanel2Controller::PlayArrival() {
  foundation::PlaySFX(SFXType::celebration);
  LoadingScenePanelController::SetIsChangeCity(false);
  LoadingScenePanelController::Instance()->Hide(
      {this, [] { Use<UnlockRewardPort>().PlayCardChangeCity(); }});
  // Otherwise a later start of the campus scene would play the arrival again.
  IsGameSceneStartFromUnlockCity = false;
}

}  // namespace campus
