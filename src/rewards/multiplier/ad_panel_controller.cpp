/*
 * Drives the income multiplier's screen side, while the count, the factor and the time left live
 * in MainADData. The scene start sets the fixed texts and button listeners and joins the
 * once-a-second tick, which also redraws the badge. A press on the ad button goes through ad_,
 * whose hooks come back here: an opened ad is counted for the reports, and a given reward raises
 * the multiplier before the panel and the listeners of OnADWatchComplete hear of it.
 */
#include "rewards/multiplier/ad_panel_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/multiplier/main_ad_data.h"
#include "services/analytics/analytics_event.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::FormatGeneral;
using foundation::GameConfig;
using foundation::Tools;

struct MultiplierEvents {
  Event<> onADWatchComplete;
};

std::string FactorText(double factor) { return "x" + FormatGeneral(factor); }

}  // namespace

ADPanelController::ADPanelController()
    : ad_({.placement = ADManagerBase::RewardPlaceId::IncomeDouble,
           .eventPrefix = "ui_double",
           .traced = TracedOffer::Multiplier,
           .attributed = {AdStep::BtnClick, AdStep::Open, AdStep::Given, AdStep::Click}}) {
  ad_.describe = {this, &ADPanelController::Describe};
  // Counts ads opened since the panel was last shown. OnShow sets it to zero, and closing the
  // panel reports it.
  ad_.onOpen = {this, [this] { ++hasWatchNumUntilCloseWindow_; }};
  ad_.onGiven = {this, &ADPanelController::RewardDidGivenCallback};
}

Event<>& ADPanelController::OnADWatchComplete() {
  return State<MultiplierEvents>().onADWatchComplete;
}

void ADPanelController::OnGameSceneStart() {
  InitUI();
  foundation::GameCanvasManager::Instance()->AddToUpdatePerSec(
      {this, &ADPanelController::UpdateUIPerSec});
}

void ADPanelController::InitUI() {
  aDPanel->PanelTitle->SetText(GameConfig::GetTranslation("coinamp_title"));
  aDPanel->Name->SetText(GameConfig::GetTranslation("coinamp_title"));
  aDPanel->Desc->SetText(GameConfig::GetTranslation("coinamp_des"));
  // Step 0 is the factor before any ad. A bonus list of fewer than five entries repeats its last
  // factor in the remaining labels and logs an error for each.
  for (int step = 0; step < ADPanel::kShownSteps; ++step) {
    aDPanel->Factors[step]->SetText(
        FactorText(MainADData::Instance().GetMainADFactorByWatchADTimes(step)));
  }
  aDPanel->CloseButton->onClick.Add(this, &ADPanelController::OnClickCloseBtn);
  aDPanel->ADBtn->onClick.Add(this, &ADPanelController::PlayAD);
  aDPanel->Time->SetText("");
  badge_ = Use<MainScreenPort>().Badge();
  badge_.BoostImage->node().Get<Button>()->onClick.Add(this, &ADPanelController::Show);
}

void ADPanelController::UpdateUI() {
  MainADData& run = MainADData::Instance();
  const int watched = run.HasWatchADNum();
  aDPanel->Factor->SetText(FactorText(run.GetCurrentMainADFactor()));
  aDPanel->MaxFactor->SetText(
      GameConfig::GetTranslation("coinamp_max", {FormatGeneral(run.GetMainADMaxFactor())}));
  // Both counts are integers, so without the casts the bar would stay empty until the last ad. One
  // ad of four gives 0.25.
  aDPanel->scrollBar->SetValue(static_cast<float>(watched) /
                               static_cast<float>(run.GetMainADMaxWatchTimes()));
  const double leftSeconds = run.GetEffectLeftTimeSec();
  aDPanel->Time->SetText(leftSeconds < 1 ? "" : Tools::ConvertSecToFormat2(leftSeconds));
  aDPanel->ADBtn->SetActive(!run.isReachMaxWatchTimes());
  // At the maximum there is no next factor, and asking for watched + 1 would log an out-of-range
  // error.
  if (run.isReachMaxWatchTimes()) return;
  aDPanel->ADBtnText->SetText(FormatGeneral(run.GetMainADFactorByWatchADTimes(watched + 1)));
}

void ADPanelController::UpdateUIPerSec() {
  PanelControllerBase::UpdateUIPerSec();
  UpdateBadge();
}

void ADPanelController::UpdateBadge() {
  MainADData& run = MainADData::Instance();
  // Reading the count also ends a run whose time is over, so the tick after the end hides the
  // badge.
  const auto watched = static_cast<std::size_t>(run.HasWatchADNum());
  badge_.BoostImage->SetActive(watched > 0);
  if (watched == 0) return;
  badge_.BoostLeftTime->SetText(Tools::ConvertSecToFormat2(run.GetEffectLeftTimeSec()));
  // The first ad shows sprite 0, and counts beyond the list keep the last one: with three sprites,
  // five ads give min(5, 3) - 1 = 2. The list needs at least one sprite.
  badge_.BoostImage->sprite =
      badge_.BoostSprites.at(std::min(watched, badge_.BoostSprites.size()) - 1);
}

void ADPanelController::PlayAD() {
  // A press held back by the limit leaves before the report, so it is not counted as a click.
  if (ad_.click_limit()) return;
  ad_.Report(AdStep::BtnClick);
  ad_.Play(&aDPanel->node());
  ad_.TraceRequest();
}

void ADPanelController::OnClickCloseBtn() {
  foundation::PlaySFX(foundation::SFXType::button);
  Hide();
  ad_.Report(AdStep::ViewExit);
}

void ADPanelController::RewardDidGivenCallback() {
  // Reported before the ad is counted, which Describe relies on for the factor it records.
  ad_.Report(AdStep::Given);
  MainADData::Instance().OnFinishWatchAdTrigger();
  UpdateUI();
  // The first call fetches the event and the second raises it. Listeners run after the count has
  // gone up, so they read the new factor.
  OnADWatchComplete()();
  // The panel stays open, so no closing would save the watch.
  platform::Prefs().Flush();
}

void ADPanelController::Describe(AdStep step, services::AnalyticsEvent& event) const {
  if (step == AdStep::Open || step == AdStep::Close || step == AdStep::Click) return;
  if (step == AdStep::ViewExit) event.Record("c", hasWatchNumUntilCloseWindow_);
  MainADData& run = MainADData::Instance();
  // At Given the current factor is still the one from before this ad, so 1 is added: a factor of 2
  // is recorded as 3.
  event.Record("m", run.GetCurrentMainADFactor() + (step == AdStep::Given ? 1 : 0))
      .Record("t", run.GetEffectLeftTimeSec());
}

}  // namespace rewards
