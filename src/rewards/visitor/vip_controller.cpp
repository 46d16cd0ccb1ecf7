/*
 * Moves the visitor from idle through a rolled wait to a state in which it can be tapped. Update
 * first counts down an opening wait, then checks the state about once a second. A tap rolls the
 * reward and opens the window. Payment, refusal and an abandoned ad all end in Close, which
 * returns to idle, and the next check starts a new wait. The roll is kept in the shared
 * VipCarData, where the window, the payment and the analytics read the same amount.
 */
#include "rewards/visitor/vip_controller.h"

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/world/hit_box.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/util/tools.h"
#include "rewards/payout.h"
#include "rewards/visitor/ad_popup_window.h"
#include "rewards/visitor/car_data.h"
#include "services/analytics/analytics_event.h"

namespace rewards {
namespace {

using namespace engine;
using campus::ShopBase;
using foundation::GameCanvasManager;
using foundation::GameConfig;
using foundation::Tools;

constexpr double kCheckIntervalSeconds = 1;

struct VisitorEvents {
  Event<> onADWatchComplete;
};

Node& WindowNode() { return *GameCanvasManager::Instance()->aDPopupWindow; }

// While this holds, OnClick replaces the ordinary roll with money from the last tier.
bool IsVeryFirstCampus() {
  return campus::CityChain::HasUnlockCityNum() == 1 && !ShopBase::ShopList().at(1)->IsUnlocked();
}

}  // namespace

VipController::VipController()
    : ad_({.placement = ADManagerBase::RewardPlaceId::DragonReward,
           .eventPrefix = "game_vip",
           .traced = TracedOffer::Visitor,
           .attributed = {AdStep::BtnClick, AdStep::Open, AdStep::Given, AdStep::Click}}) {
  // The ad reports back through these three. An abandoned ad closes the window and sends the
  // visitor away, just as a refusal does.
  ad_.describe = {this, &VipController::Describe};
  ad_.onGiven = {this, &VipController::RewardDidGivenCallback};
  ad_.onAbandon = {this, &VipController::Close};
}

Event<>& VipController::OnADWatchComplete() { return State<VisitorEvents>().onADWatchComplete; }

void VipController::Start() {
  clickAreaManager->onClickDelegate.Add(this, &VipController::OnClick);
  waitStartTime_ = VipCarData::Instance().GetStartTime();
}

// The opening wait adds up frame times; after it, waitTime_ no longer grows and the later waits
// compare points in engine time.
void VipController::Update() {
  if (waitTime_ < waitStartTime_) {
    waitTime_ += Time::Delta();
  } else if (Time::Now() - lastCheckTime_ >= kCheckIntervalSeconds) {
    lastCheckTime_ = Time::Now();
    Check(lastCheckTime_);
  }
}

// One step at most is taken per check. A wait of 30 seconds rolled at 100 lets the visitor land at
// the first check at or after 130.
void VipController::Check(double now) {
  if (status_ == Status::idle) {
    cashAvaiableTime_ = now + VipCarData::Instance().GetWaitTime();
    SetStatus(Status::coolingdown);
  } else if (status_ == Status::coolingdown && now >= cashAvaiableTime_) {
    SetStatus(Status::cash);
    showTimeStamp_ = Tools::GetUnixTimeStamp();
    foundation::SoundController::Instance()->PlayDragon();
    ad_.Report(AdStep::ViewShow);
  }
}

// The look and the tap area are set along with the status, so change status_ through here to keep
// the three in agreement.
void VipController::SetStatus(Status status) {
  status_ = status;
  readyLook->SetActive(status == Status::cash);
  tapCollider->SetEnabled(status == Status::cash);
}

double VipController::AwardValue() const {
  VipCarData& roll = VipCarData::Instance();
  return awardType_ == AwardType::money ? roll.GetMoneyValue() : roll.GetDiamondValue();
}

void VipController::OnClick() {
  if (status_ != Status::cash) return;
  VipCarData& roll = VipCarData::Instance();
  if (IsVeryFirstCampus()) {
    roll.ResetToMaxMoney();
  } else {
    roll.Reset();
  }
  // Has to be set before OpenWindow and the report, which both choose the amount by it.
  awardType_ = roll.IsMoney() ? AwardType::money : AwardType::gem;
  OpenWindow();
  ad_.Report(AdStep::ViewClick);
  ad_.TraceOffer();
}

void VipController::OpenWindow() {
  using Row = ADPopupWindow::ADPopupWindowType;
  ADPopupWindow& window = *WindowNode().Get<ADPopupWindow>();
  window.Title->SetText(GameConfig::GetTranslation("myster_title"));
  window.Desc->SetText(GameConfig::GetTranslation("myster_des"));
  window.SetReward(awardType_ == AwardType::money ? Row::money : Row::diamond,
                   Tools::ConvertToReadableString(AwardValue()));
  window.CloseBtnTitle->SetText(GameConfig::GetTranslation("myster_btn_no"));
  window.PlayBtnTitle->SetText(GameConfig::GetTranslation("myster_btn_yes"));
  // The window outlives a single offer, so handlers from the last opening are dropped first;
  // otherwise one tap would run them several times.
  window.PlayBtn->onClick.Clear();
  window.PlayBtn->onClick.Add(this, &VipController::PlayAD);
  window.CloseBtn->onClick.Clear();
  window.CloseBtn->onClick.Add(this, &VipController::OnClickClose);
  GameCanvasManager::ShowPanelAnim(window.node());
}

void VipController::PlayAD() {
  // The window takes taps for a moment longer while it shrinks.
  if (ad_.click_limit() || status_ != Status::cash) return;
  ad_.Play(&WindowNode());
  ad_.Report(AdStep::BtnClick);
  ad_.TraceRequest();
}

void VipController::OnClickClose() {
  ad_.Report(AdStep::ViewExit);
  Close();
}

void VipController::Close() {
  GameCanvasManager::HidePanelAnim(WindowNode());
  SetStatus(Status::idle);
}

void VipController::RewardDidGivenCallback() {
  Log::Info("VIPrewardDidGivenCallback");
  if (awardType_ == AwardType::money) {
    PayMoney(AwardValue());
  } else {
    PayDiamonds(AwardValue());
  }
  OnADWatchComplete()();
  ad_.Report(AdStep::Given);
  Close();
  // Close leaves the roll alone, so AwardValue still gives the amount that was paid.
  if (awardType_ == AwardType::gem) TraceDiamondGain(DiamondSource::Visitor, AwardValue());
}

void VipController::Describe(AdStep step, services::AnalyticsEvent& event) const {
  using enum AdStep;
  // The seconds between landing and tap, from a difference in milliseconds.
  if (step == ViewClick) event.Record("t", (Tools::GetUnixTimeStamp() - showTimeStamp_) / 1000);
  if (step != BtnClick && step != ViewExit && step != Given && step != Abandon) return;
  const bool isMoney = awardType_ == AwardType::money;
  // Money is recorded as minutes of income, so 9000 at 600 a minute becomes 15. Diamonds are
  // recorded as their number.
  event.Record("t", isMoney ? 1 : 2)
      .Record("m", isMoney ? AwardValue() / ShopBase::GetTotalShopsPerMinProfit() : AwardValue());
}

}  // namespace rewards
