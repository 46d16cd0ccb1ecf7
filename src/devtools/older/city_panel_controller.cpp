/*
 * Runs the older city screen: fills in the text of the page in view, decides whether the next city
 * can be bought and carries out the move. A purchase spans two scenes. The click starts a fade to
 * black, and the end of the fade calls UnlockNewCity, which pays, clears what belongs to the old
 * city and loads the scene again. OnGameSceneStart then fades in. IsGameSceneStartFromUnlockCity
 * carries the purchase across the load, which works because this controller outlives the scene.
 */
#include "devtools/older/city_panel_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/cities/city_texts.h"
#include "campus/ports.h"
#include "campus/students/student_save.h"
#include "campus/wallet/wallet.h"
#include "devtools/older/city_panel.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/black_mask.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/startup/game_loader.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/button_press_component.h"
#include "foundation/widgets/ui_effect.h"
#include "services/analytics/analytics.h"

namespace devtools {
using namespace engine;
using campus::Wallet;
using foundation::BlackMask;
using foundation::GameCanvasManager;
using foundation::GameConfig;
using foundation::NewGuideHelper;
using foundation::PlaySFX;
using foundation::SFXType;

namespace {

constexpr float kFadeSeconds = 2;
constexpr float kWatchSeconds = 1;

}  // namespace

int CityPanelController::HasUnlockCityNum() {
  ResetSavedValues();
  return CityChain::HasUnlockCityNum();
}

double CityPanelController::GetCityUnlockPrice() {
  // The number of unlocked cities is also the index of the next one: with 2 unlocked, cities 0 and
  // 1 are owned and the price is that of city 2. Past the last city the infinite price makes
  // CanUnlockNewCity false.
  const int next = HasUnlockCityNum();
  return next < MaxCityNum() ? CitysConfig()[next].price : std::numeric_limits<double>::infinity();
}

bool CityPanelController::CanUnlockNewCity() { return Wallet::Money() >= GetCityUnlockPrice(); }

Event<>& CityPanelController::OnUnlockNewCity() {
  struct Data {
    Event<> onUnlockNewCity;
  };
  return State<Data>().onUnlockNewCity;
}

void CityPanelController::OnGameSceneStart() {
  CityPanel& view = *cityPanel;
  view.OnScrollViewIndexChange = {this, &CityPanelController::OnCityIndexChange};
  view.ClostBtn->onClick.Add(this, &CityPanelController::OnClickCloseBtn);
  view.nextUnlockBtn->onClick.Add(this, &CityPanelController::OnClickUnlockBtn);
  view.Title->SetText(GameConfig::GetTranslation("school_new"));
  view.CityChange->SetText(GameConfig::GetTranslation("city_change"));
  // A saved number above the length of the chain still leads to the last page.
  MoveToPage(std::min(HasUnlockCityNum(), MaxCityNum()) - 1);
  if (IsGameSceneStartFromUnlockCity) {
    PlaySFX(SFXType::celebration);
    FadeIn();
  }
  // The view's routine, so that it ends with the scene.
  view.StartRoutine(WatchMoney());
}

Routine CityPanelController::WatchMoney() {
  co_await Seconds(Random::Range(0.0f, kWatchSeconds));
  while (true) {
    if (GameCanvasManager::IsPanelOpening(cityPanel->node())) {
      // The button and its press component each have an interactable flag; UpdateBtn sets only the
      // second.
      cityPanel->nextUnlockBtn->interactable = CanUnlockNewCity();
      UpdateBtn();
    }
    co_await Seconds(kWatchSeconds);
  }
}

void CityPanelController::Show() {
  UpdateBtn();
  GameCanvasManager::ShowPanelAnim(cityPanel->node());
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenCityPanel);
}

void CityPanelController::Hide() { GameCanvasManager::HidePanelAnim(cityPanel->node()); }

void CityPanelController::OnCityIndexChange(int index) {
  CityPanel& view = *cityPanel;
  // With 3 cities unlocked, current is 2: pages 0 and 1 show the sold text, page 2 the tip, page 3
  // the unlock button, and later pages none of them.
  const int current = HasUnlockCityNum() - 1;
  view.CityName->SetText(campus::CityName(index));
  view.CityDesc->SetText(fmt::format("城市的描述{}", index));
  view.Factor->SetText("倍数");
  view.FactorValue->SetText(fmt::format("x{}", CitysConfig().at(index).multiplier));
  view.CityNum->SetText(fmt::format("{}/{}", index + 1, MaxCityNum()));
  view.SetUsingTips(index == current);

  view.nextUnlockBtn->SetActive(index == current + 1);
  view.nextUnlockBtnTitle->SetText("解锁");
  view.nextUnlockBtnPriceSpriteText->SetText(
      foundation::Tools::ConvertToReadableString(GetCityUnlockPrice(), "0.00"));
  view.hasUnlockText->SetActive(index < current);
  view.hasUnlockText->SetText(GameConfig::GetTranslation("city_sold"));
  UpdateBtn();
}

void CityPanelController::MoveToPage(int index) {
  // The view reports a page only when its index changes, and it starts at 0, so page 0 would get
  // no text from scrolling alone.
  OnCityIndexChange(index);
  cityPanel->MoveScrollTo(index);
}

void CityPanelController::UpdateBtn() {
  const Node& button = cityPanel->nextUnlockBtn->node();
  button.Get<foundation::ButtonPressComponent>()->interactable = CanUnlockNewCity();
}

void CityPanelController::OnClickUnlockBtn() {
  // The flag is up from the accepted click until the fade in, so a second click during the fade
  // can't start another purchase.
  if (IsGameSceneStartFromUnlockCity) return;
  services::Analytics::CreateEvent("ui_city_unlock_click").Record("i", HasUnlockCityNum()).Send();
  if (!CanUnlockNewCity()) return;
  BlackMask::Instance()->OnAnimToBlackComplete.AddUnique(this, &CityPanelController::UnlockNewCity);
  BlackMask::Instance()->PlayAnimToBlack(kFadeSeconds);
  IsGameSceneStartFromUnlockCity = true;
}

void CityPanelController::OnClickCloseBtn() {
  PlaySFX(SFXType::button);
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnCloseCityPanel);
  Hide();
}

void CityPanelController::UnlockNewCity() {
  // The screen is black by now and must not stay so.
  if (!Wallet::CostMoney(GetCityUnlockPrice())) return FadeIn();
  foundation::UIEffect::PlayById("CityPanelUnlock");
  PlaySFX(SFXType::celebration);
  // Only after the payment, because the price is that of the next city and changes with this
  // number.
  SetHasUnlockCityNum(HasUnlockCityNum() + 1);
  MoveToPage(HasUnlockCityNum() - 1);

  campus::ShopBase::ResetByChangeCity();
  campus::Portal::ResetByChangeCity();
  campus::Parking::ResetByChangeCity();
  Wallet::Clear();
  Use<campus::ExitTimePort>().RecordExitGameTimeStamp();
  OnUnlockNewCity()();
  campus::StudentSave::Clear();
  // The flag is still up here, which tells OnGameSceneStart in the new scene to celebrate and fade
  // in.
  Scenes::Load(foundation::kGameSceneName);
}

void CityPanelController::FadeIn() {
  BlackMask::Instance()->PlayAnimFromBlack(kFadeSeconds);
  IsGameSceneStartFromUnlockCity = false;
}

}  // namespace devtools
