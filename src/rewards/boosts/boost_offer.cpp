/*
 * Leads one boost offer from its side button through the shared window and the ad to its effect.
 * The events of status_ drive the button: it slides in for a showing, slides out for a hiding and
 * disappears at once when the effect begins. A press opens the window, whose play button goes
 * through ad_; the reward then tells status_ to start the effect. What differs between the offers
 * sits in kKinds. The slide and the shake both move the same offset_, so each handler must mind
 * which of them is running.
 */
#include "rewards/boosts/boost_offer.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "campus/classrooms/lessons_controller.h"
#include "campus/gates/teleports_manager.h"
#include "campus/ship/ship_controller.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_config.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "services/analytics/analytics_event.h"
#include "services/remote_config/remote_config_manager.h"

namespace rewards {

using namespace engine;

// What sets one offer apart. The functions are plain pointers, so lambdas without captures fit and
// the table can be constexpr.
struct BoostOfferKind {
  std::string_view name;
  // The "t" of its reports.
  int number;
  std::string_view eventPrefix;
  std::optional<ADManagerBase::RewardPlaceId> placement;
  std::optional<TracedOffer> traced;
  // An offer that runs shows its button, shakes it and guards its play button.
  bool runs;
  // The value is a number of students for the Bus offer and seconds for the other two.
  void (*fillWindow)(ADPopupWindow2& window, int value);
  void (*beginEffect)();
  void (*endEffect)();
};

namespace {

using foundation::GameConfig;
using foundation::Tools;
using RewardPlaceId = ADManagerBase::RewardPlaceId;

constexpr float kSlideSeconds = 0.5f;
constexpr float kShakeDistance = 35;
constexpr float kShakeSeconds = 0.8f;
constexpr double kClickLimitSeconds = 3;

// Builds four keys from one prefix: "student" gives "student_title", "student_des",
// "student_btn_no" and "student_btn_yes".
void Translate(ADPopupWindow2& window, const std::string& keyPrefix) {
  window.Title->SetText(GameConfig::GetTranslation(keyPrefix + "_title"));
  window.Desc->SetText(GameConfig::GetTranslation(keyPrefix + "_des"));
  window.CloseBtnTitle->SetText(GameConfig::GetTranslation(keyPrefix + "_btn_no"));
  window.PlayBtnTitle->SetText(GameConfig::GetTranslation(keyPrefix + "_btn_yes"));
}

void FillBusWindow(ADPopupWindow2& window, int students) {
  Translate(window, "student");
  window.Value->SetText(
      fmt::format("{} {}", students, GameConfig::GetTranslation("student_count")));
  window.SetShipImg();
}

void FillShopsWindow(ADPopupWindow2& window, int seconds) {
  Translate(window, "accteach");
  window.Value->SetText(fmt::format("{}s", seconds));
  window.SetTeacherImg();
}

// No player gets to see this one, so it has no translations.
void FillCheckoutsWindow(ADPopupWindow2& window, int seconds) {
  window.Title->SetText("Portal");
  window.Desc->SetText("Portal DESC");
  window.CloseBtnTitle->SetText("No, thanks");
  window.PlayBtnTitle->SetText("Watch AD");
  window.Value->SetText(fmt::format("{}s", seconds));
}

void CallShip() {
  Log::Info("Bus_OnBeginBoostEffectHappen");
  campus::ShipController::Instance()->ComingShip();
}

// In the order of BoostType.
constexpr std::array<BoostOfferKind, 3> kKinds = {{
    {.name = "Bus",
     .number = 1,
     .eventPrefix = "ui_pop_1",
     .placement = RewardPlaceId::StudentBoat,
     .traced = TracedOffer::Bus,
     .runs = true,
     .fillWindow = FillBusWindow,
     .beginEffect = CallShip,
     .endEffect = [] {}},
    {.name = "Shops",
     .number = 3,
     .eventPrefix = "ui_pop_3",
     .placement = RewardPlaceId::TeacherDouble,
     .traced = TracedOffer::Shops,
     .runs = true,
     .fillWindow = FillShopsWindow,
     .beginEffect = [] { campus::LessonsController::Instance()->ActiveBuffer(); },
     .endEffect = [] { campus::LessonsController::Instance()->DeactiveBuffer(); }},
    {.name = "Checkouts",
     .number = 2,
     .eventPrefix = "ui_pop",
     .placement = std::nullopt,
     .traced = std::nullopt,
     .runs = false,
     .fillWindow = FillCheckoutsWindow,
     .beginEffect = [] { campus::TeleportsManager::Instance()->EnableBuffer(); },
     .endEffect = [] { campus::TeleportsManager::Instance()->DisableBuffer(); }},
}};

// Before the remote settings are ready, and for any value other than "enabled", the button does
// not shake.
bool IsShakeEnabled() {
  using services::RemoteConfigManager;
  return RemoteConfigManager::isInited() &&
         RemoteConfigManager::Instance()->GetStringValue("ad_popup_shake") == "enabled";
}

}  // namespace

// The type indexes kKinds, so the table must follow the enum's order. ad_ is built from kind_,
// which therefore has to be initialised before it.
BoostOffer::BoostOffer(ADPopupController& controller, BoostStatus& status)
    : controller_(controller),
      status_(status),
      kind_(kKinds.at(static_cast<std::size_t>(status.type))),
      ad_({kind_.placement, kind_.eventPrefix, kind_.traced, {AdStep::Open, AdStep::Given}}) {
  ad_.describe = {this, &BoostOffer::Describe};
  ad_.onOpen = {this, [this] { clickLimit_ = false; }};
  // Given is the step that RewardedAd does not report by itself, so this handler has to.
  ad_.onGiven = {this, &BoostOffer::RewardDidGivenCallback};
  ad_.onClose = {this, [this] {
                   clickLimit_ = false;
                   Close();
                 }};
  ad_.onAbandon = {this, &BoostOffer::Close};
}

void BoostOffer::Init(ADPopup::Offer view) {
  view_ = std::move(view);
  if (kind_.runs) view_.Btn->SetActive(true);
  status_.OnBeginHide.Add(this, &BoostOffer::OnBeginHide);
  status_.OnBeginShow.Add(this, &BoostOffer::OnBeginShow);
  status_.OnBeginBoostEffectHappen.Add(this, &BoostOffer::OnBeginBoostEffectHappen);
  status_.OnEndBoostEffectHappen.Add(this, &BoostOffer::OnEndBoostEffect);
  status_.OnHide.Add(this, [this](float sec) { SetStatusLabels("Hide", sec); });
  status_.OnShow.Add(this, &BoostOffer::OnShow);
  status_.OnBoostEffectHappen.Add(this, &BoostOffer::OnBoostEffectHappen);
  // Read before PutButton moves the button, since every later offset is added to this resting
  // position.
  defaultX_ = view_.Btn->node().AnchoredPosition().x;
  view_.Btn->onClick.Add(this, &BoostOffer::OnClickBoost);
  PutButton(MoveDistance);
}

void BoostOffer::OnBeginHide(float sec) {
  // Must come before the new slide: it may call PutButton, which kills slide_.
  ShakeAnimPause();
  // The first hiding follows no showing, and a pressed button was not ignored, so neither is
  // reported as ViewHide.
  if (!isFirstHide_ && !hasClickThisTime_) ad_.Report(AdStep::ViewHide);
  hasShowSec_ = 0;
  isFirstHide_ = false;
  slide_.Kill();
  slide_ = MoveButton(MoveDistance, kSlideSeconds);
  view_.Btn->interactable = false;
  SetStatusLabels("Hide", sec);
}

void BoostOffer::OnBeginShow(float sec) {
  hasClickThisTime_ = false;
  ad_.Report(AdStep::ViewShow);
  slide_.Kill();
  slide_ = MoveButton(0, kSlideSeconds);
  view_.Btn->interactable = true;
  SetStatusLabels("Show", sec);
  // Whole seconds, the fraction cut off; Describe subtracts hasShowSec_ from it when the button is
  // pressed.
  canShowSec_ = static_cast<std::int64_t>(sec);
  if (view_.countdown) view_.countdown->PlayScrollBarAnim(sec);
  ad_.TraceOffer();
  // Waits for the slide to end, because ShakeAnimBegin kills slide_ and puts the button at its
  // resting place.
  if (kind_.runs) CallLater(this, kSlideSeconds, [this] { ShakeAnimBegin(); });
}

void BoostOffer::OnShow(float sec) {
  SetStatusLabels("Show", sec);
  // Replaces the plain seconds that SetStatusLabels has just written, so this has to come second.
  if (status_.type == BoostType::BUS) view_.LeftTimeValue->SetText(Tools::ConvertSecToFormat(sec));
  hasShowSec_ = static_cast<std::int64_t>(sec);
}

void BoostOffer::OnBeginBoostEffectHappen() {
  ShakeAnimPause();
  // Takes the button away without a slide. It follows ShakeAnimPause, which puts a shaking button
  // back at offset 0.
  PutButton(MoveDistance);
  view_.Btn->interactable = false;
  view_.Status->SetText("Happen");
  kind_.beginEffect();
  if (view_.EffectObj) view_.EffectObj->SetActive(true);
}

void BoostOffer::OnBoostEffectHappen(float sec) {
  SetStatusLabels("Happen", sec);
  if (view_.EffectObj) view_.EffectLeftTime->SetText(Tools::ConvertSecToFormat(sec));
}

void BoostOffer::OnEndBoostEffect() {
  kind_.endEffect();
  if (view_.EffectObj) view_.EffectObj->SetActive(false);
}

void BoostOffer::OnClickBoost() {
  hasClickThisTime_ = true;
  ad_.Report(AdStep::ViewClick);
  ShowWindow();
}

void BoostOffer::ShowWindow() {
  ADPopupWindow2& window = *controller_.aDPopupWindow2;
  kind_.fillWindow(window, status_.GetBoostValue());
  // The offers share this window, so the handlers of the offer that opened it last must go, or one
  // press would play for both.
  window.PlayBtn->onClick.Clear();
  window.PlayBtn->onClick.Add(this, &BoostOffer::PlayAD);
  window.CloseBtn->onClick.Clear();
  window.CloseBtn->onClick.Add(this, &BoostOffer::OnClickClose);
  controller_.Show();
  // A newly opened window takes a press at once, even within three seconds of the previous one.
  clickLimit_ = false;
}

void BoostOffer::PlayAD() {
  if (kind_.runs) {
    // Drops a second press until the video opens, is given or closes, the window is opened again,
    // or three seconds pass.
    if (std::exchange(clickLimit_, true)) return;
    CallLater(this, kClickLimitSeconds, [this] { clickLimit_ = false; });
  }
  ad_.Play(&controller_.aDPopupWindow2->node());
  // The result of Play is not looked at, so a press that found no video is reported as well.
  ad_.Report(AdStep::BtnClick);
  ad_.TraceRequest();
}

void BoostOffer::OnClickClose() {
  ad_.Report(AdStep::ViewExit);
  Close();
}

void BoostOffer::Close() { controller_.Hide(); }

void BoostOffer::RewardDidGivenCallback() {
  clickLimit_ = false;
  // The report carries GetBoostValue(), so it goes out before status_ is told to start the effect.
  ad_.Report(AdStep::Given);
  status_.SetBoostEffectHappen();
  ADPopupController::OnWatchComplete(status_.type)();
  Close();
}

void BoostOffer::Describe(AdStep step, services::AnalyticsEvent& event) {
  using enum AdStep;
  event.Record("t", kind_.number);
  // A showing announced with 30 seconds whose latest OnShow said 12 gives "ti" 18.
  if (step == ViewClick) event.Record("ti", canShowSec_ - hasShowSec_);
  if (step == BtnClick || step == ViewExit || step == Given || step == Abandon) {
    event.Record("v", status_.GetBoostValue());
  }
}

void BoostOffer::SetStatusLabels(std::string_view phase, float sec) {
  view_.LeftTimeName->SetText(kind_.name);
  view_.Status->SetText(phase);
  view_.LeftTimeValue->SetText(foundation::FormatGeneral(sec) + "s");
}

// From the anchors, so that the button keeps to the screen's edge when the window is resized.
void BoostOffer::SetButtonOffset(float offset) {
  // Rounded to whole units, and the rounded value is what the canvas test below compares.
  offset_ = std::round(offset);
  Node& button = view_.Btn->node();
  button.SetAnchoredPosition({defaultX_ + offset_, button.AnchoredPosition().y});
  // At the full MoveDistance the canvas is off. The shake's negative offsets stay below that limit
  // and keep it on.
  view_.canvas->SetEnabled(offset_ < MoveDistance);
}

Tween BoostOffer::MoveButton(float offset, float seconds) {
  // Animates offset_ and not the node's position, so each step passes through SetButtonOffset and
  // updates the canvas too.
  return TweenProperty(
      this, [this] { return offset_; }, [this](float now) { SetButtonOffset(now); }, offset,
      seconds);
}

void BoostOffer::PutButton(float offset) {
  // A slide still running would overwrite the new offset with its next step.
  slide_.Kill();
  SetButtonOffset(offset);
}

void BoostOffer::ShakeAnimBegin() {
  // This runs half a second after the showing began, and the phase may have changed since then.
  if (!IsShakeEnabled() || !status_.IsShowing()) return;
  PutButton(0);
  // Built once and kept by SetAutoKill(false), so later showings only restart it. One loop goes 35
  // units out and back, 0.8 seconds each way.
  if (!aminSequence_.IsActive()) {
    aminSequence_ = Sequence(this)
                        .Append(MoveButton(-kShakeDistance, kShakeSeconds))
                        .Append(MoveButton(0, kShakeSeconds))
                        .SetAutoKill(false)
                        .SetLoops(Tween::kForever);
  }
  aminSequence_.Restart();
}

void BoostOffer::ShakeAnimPause() {
  // A button that has left already must not jump back in.
  if (!aminSequence_.IsPlaying()) return;
  // Paused before the button is put back, or the sequence would go on moving it. The button ends
  // at offset 0, on the screen; callers that hide it move it away afterwards.
  aminSequence_.Pause();
  PutButton(0);
}

}  // namespace rewards
