#include "rewards/offline/offline_panel_controller.h"

#include <algorithm>
#include <utility>

#include "campus/areas/shop_base.h"
#include "campus/shops/shops_controller.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/ports.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/util/tools.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/payout.h"
#include "rewards/saved_range.h"
#include "services/analytics/analytics.h"
#include "store/cards/card_data_warpper.h"

namespace rewards {
namespace {

using namespace engine;
using campus::ShopBase;
using foundation::GameConfig;
using foundation::Tools;
using foundation::UserSaveManager;

constexpr char kExitStampKey[] = "player_leave_game_time_stamp";
constexpr char kAbsenceKey[] = "playerHasExitMiniSec";
constexpr double kAdPollSeconds = 1;
// One street shop is ready for every so many seconds of absence beyond the first few.
constexpr std::int64_t kSecondsPerShop = 40;
constexpr std::int64_t kSecondsBeforeShops = 20;
// Far more than any street has.
constexpr std::int64_t kMostShops = 1000;

struct OfflineEvents {
  Event<> onADWatchComplete;
  Event<> onReceiveOfflineReward;
};

bool IsOpeningOver() { return Use<foundation::TutorialPort>().IsMainStepsFinish(); }

}  // namespace

void OfflineView::PlayADLoadingAnim() { ADLoadingObj->SetActive(true); }

void OfflineView::StopADLoadingAnim() { ADLoadingObj->SetActive(false); }

OfflinePanelController::OfflinePanelController()
    : ad_({.placement = ADManagerBase::RewardPlaceId::OfflineDouble,
           .eventPrefix = "ui_offline",
           .traced = TracedOffer::Offline,
           .attributed = {AdStep::BtnClick, AdStep::Open, AdStep::Given, AdStep::Click}}) {
  ad_.describe = {this, &OfflinePanelController::Describe};
  ad_.onGiven = {this, &OfflinePanelController::rewardDidGivenCallback};
  ad_.onOpen = {this, [this] { isAdShowing_ = true; }};
  ad_.onClose = {this, [this] {
                   isAdShowing_ = false;
                   adMayPay_ = false;
                   OfflineView->StopADLoadingAnim();
                 }};
}

Event<>& OfflinePanelController::OnADWatchComplete() {
  return State<OfflineEvents>().onADWatchComplete;
}

Event<>& OfflinePanelController::OnReceiveOfflineReward() {
  return State<OfflineEvents>().onReceiveOfflineReward;
}

void OfflinePanelController::SaveGame() {
  campus::AreaBase::SaveAllStatusToLocal();
  campus::Wallet::SaveValueToLocal();
  platform::Prefs().Flush();
}

double OfflinePanelController::GetMaxOfflineTimeSec() {
  return GameConfig::GetMscConfigValue<int>("OfflineIncomeMaxIncomeSec") +
         store::CardDataWarpper::GetBonus(campus::CardType::OfflineIncomeFactor, 0);
}

double OfflinePanelController::CalOfflineIncome(std::int64_t playerHasExitMiniSec) {
  const double seconds =
      std::min(static_cast<double>(playerHasExitMiniSec) / 1000, GetMaxOfflineTimeSec());
  return seconds / 60 * ShopBase::GetTotalShopsPerMinProfit();
}

std::int64_t OfflinePanelController::playerHasExitMiniSec() {
  if (!playerHasExitMiniSec_) playerHasExitMiniSec_ = ReadSavedTime(kAbsenceKey);
  return *playerHasExitMiniSec_;
}

void OfflinePanelController::SetPlayerHasExitMiniSec(std::int64_t milliseconds) {
  playerHasExitMiniSec_ = milliseconds;
  UserSaveManager::SetString(kAbsenceKey, std::to_string(milliseconds));
}

std::int64_t OfflinePanelController::SecondsAway() { return playerHasExitMiniSec() / 1000; }

bool OfflinePanelController::IsLeaveTimeLongEnough() {
  const std::int64_t triggerSeconds = GameConfig::GetMscConfigValue<int>("OfflineIncomeTriggerSec");
  return playerHasExitMiniSec() > triggerSeconds * 1000;
}

std::int64_t OfflinePanelController::GetLastExitTimeStamp() {
  const std::int64_t stamp = ReadSavedTime(kExitStampKey);
  return stamp == 0 ? Tools::GetUnixTimeStamp() : stamp;
}

void OfflinePanelController::Stamp() {
  lastStamp_ = Tools::GetUnixTimeStamp();
  UserSaveManager::SetString(kExitStampKey, std::to_string(lastStamp_));
}

// A killed game stamps no exit. With the stamp following the clock, its absence counts from the
// last flush, and the time played before that is not paid as time away. A stamp that a cloud
// download has brought is left for the next scene to count.
void OfflinePanelController::KeepStampFresh() {
  if (IsOpeningOver() && ReadSavedTime(kExitStampKey) == lastStamp_) Stamp();
}

void OfflinePanelController::RecordExitGameTimeStamp() {
  Stamp();
  if (!IsLeaveTimeLongEnough()) SetPlayerHasExitMiniSec(0);
}

void OfflinePanelController::CountAbsence() {
  const std::int64_t left = GetLastExitTimeStamp();
  SetPlayerHasExitMiniSec(playerHasExitMiniSec() + Tools::GetUnixTimeStamp() - left);
  offlineIncome_ = CalOfflineIncome(playerHasExitMiniSec());
  // What has been counted must not be counted again.
  if (ReadSavedTime(kExitStampKey) != 0) Stamp();
}

void OfflinePanelController::OnGameSceneStart() {
  InitUI();
  CountAbsence();
  foundation::GameCanvasManager::Instance()->AddToUpdatePerSec(
      {this, &OfflinePanelController::KeepStampFresh});
  if (IsLeaveTimeLongEnough()) {
    Open();
  } else {
    Hide();
  }
  const std::int64_t shops = (SecondsAway() - kSecondsBeforeShops) / kSecondsPerShop;
  campus::ShopsController::Instance()->SetAvailable(
      static_cast<int>(std::clamp<std::int64_t>(shops, 0, kMostShops)));
  // A total that is not offered has done all it can, as at an exit. Kept after a kill, which
  // stamps no exit, it would fill the same shops again at the next start, after their money has
  // been saved.
  if (!IsLeaveTimeLongEnough()) SetPlayerHasExitMiniSec(0);
}

void OfflinePanelController::OnApplicationFocus(bool focused) {
  if (!hasInit_) return;
  if (!focused) return Leave();
  CountAbsence();
  if (IsLeaveTimeLongEnough()) Open();
}

void OfflinePanelController::Leave() {
  // Before the scene's start the last absence is not counted yet, and a new stamp would lose it.
  if (!hasInit_ || !IsOpeningOver()) return;
  RecordExitGameTimeStamp();
  SaveGame();
}

void OfflinePanelController::InitUI() {
  hasInit_ = true;
  if (!OfflineView) return;
  OfflineView->Title->SetText(GameConfig::GetTranslation("offline_title"));
  OfflineView->Desc->SetText(GameConfig::GetTranslation("offline_des"));
  OfflineView->ADBtnTitle->SetText(GameConfig::GetTranslation("offline_ad_btn"));
  OfflineView->ADBtn->onClick.Add(this, &OfflinePanelController::OnADBtnClick);
  OfflineView->CloseBtn->onClick.Add(this, &OfflinePanelController::OnClickCloseBtn);
}

void OfflinePanelController::Open() {
  if (!hasInit_ || !OfflineView || !IsOpeningOver()) return;
  if (IsPanelOpening()) return UpdateUI();
  Show();
  CheckAD();
}

void OfflinePanelController::OnShow() {
  ad_.Report(AdStep::ViewShow);
  ad_.TraceOffer();
}

void OfflinePanelController::UpdateUI() {
  OfflineView->Coin->SetText(Tools::ConvertToReadableString(offlineIncome_));
  const auto seconds = static_cast<double>(SecondsAway());
  const double cap = GetMaxOfflineTimeSec();
  OfflineView->HasLeftTime->SetText(seconds > cap
                                        ? Tools::ConvertSecToFormat2(cap) +
                                              GameConfig::GetTranslation("offline_max_tip")
                                        : Tools::ConvertSecToFormat2(seconds));
}

void OfflinePanelController::CheckAD() {
  if (ad_.IsReady()) return OfflineView->StopADLoadingAnim();
  OfflineView->PlayADLoadingAnim();
  StartRoutine(AwaitAd());
}

Routine OfflinePanelController::AwaitAd() {
  while (!ad_.IsReady()) co_await Seconds(kAdPollSeconds);
  OfflineView->StopADLoadingAnim();
  services::Analytics::CreateEvent("ad_ready").Record("t", Time::RealtimeSinceStartup()).Send();
}

void OfflinePanelController::OnClickCloseBtn() {
  // An ad on the screen always ends, and the offer waits for it to double. One that has not
  // answered may never do: the player who gives up on it is paid, and the ad is called off, so
  // that it neither plays over the next offer nor holds that offer's button.
  if (hasInit_ && !isPaying_ && !isAdShowing_ && IsLeaveTimeLongEnough()) {
    adMayPay_ = false;
    ad_.Withdraw();
    AddOfflineMoney(1);
    ad_.Report(AdStep::ViewExit);
  }
  Hide();
  foundation::PlaySFX(foundation::SFXType::button);
}

void OfflinePanelController::OnADBtnClick() {
  ad_.Report(AdStep::BtnClick);
  // The button still takes taps while the panel closes over a payment.
  if (ad_.click_limit() || isPaying_) return;
  // Before it plays, since a video may open inside the call.
  adMayPay_ = true;
  if (!ad_.Play(&OfflineView->node())) adMayPay_ = false;
  ad_.TraceRequest();
}

void OfflinePanelController::rewardDidGivenCallback() {
  // A video that no press on this offer asked for pays nothing, and so reports no reward.
  if (!std::exchange(adMayPay_, false) || isPaying_) return;
  ad_.Report(AdStep::Given);
  foundation::PlaySFX(foundation::SFXType::button);
  Hide();
  OnADWatchComplete()();
  AddOfflineMoney(2);
  OfflineView->StopADLoadingAnim();
}

void OfflinePanelController::AddOfflineMoney(int times) {
  isPaying_ = true;
  PayMoney(offlineIncome_ * times, {this, [this] {
                                      isPaying_ = false;
                                      offlineIncome_ = 0;
                                      SetPlayerHasExitMiniSec(0);
                                    }});
  OnReceiveOfflineReward().RaiseOnce();
}

void OfflinePanelController::Describe(AdStep step, services::AnalyticsEvent& event) {
  if (step == AdStep::Open || step == AdStep::Close || step == AdStep::Click) return;
  event.Record("t", SecondsAway())
      .Record("m", offlineIncome_ / ShopBase::GetTotalShopsPerMinProfit());
}

}  // namespace rewards
