/*
 * Keeps the main screen in step with the wallet, the quests, the store and the remote
 * configuration. OnLoadingSceneStart registers the instance and listens for quests;
 * OnGameSceneStart then hooks the wallet, wires the buttons and joins the hub's tick, so mainPanel
 * must be assigned before. Wallet events redraw single counters at once, while UpdateUIPerSec
 * redraws the counters and polls the badges. Tweens for the shakes and the quest wobble are built
 * at first use and replayed from then on.
 */
#include "screens/main/main_panel_controller.h"

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/top_banner.h"
#include "rewards/compensation/upgrade_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/quests/quest_controller.h"
#include "screens/areas/panel_texts.h"
#include "screens/debug/inner_log_manager.h"
#include "screens/main/main_panel.h"
#include "screens/main/main_panel_buttons.h"
#include "services/remote_config/remote_config_manager.h"
#include "store/items/store_item.h"
#include "store/store_data_wrapper.h"

namespace screens {
using namespace engine;
using campus::Wallet;
using foundation::GameConfig;
using foundation::Tools;
using rewards::QuestController;
using services::RemoteConfigManager;
using store::PackageType;
using store::PiggyBankType;
using store::StoreDataWrapper;

namespace {

constexpr double kWhitelistPollSeconds = 3;
constexpr double kQuestReminderSeconds = 3;

struct Swing {
  float degrees;
  float seconds;
};
constexpr Swing kQuestWobble[] = {{22, 0.05f},  {-16.5f, 0.075f}, {16.5f, 0.075f},
                                  {-11, 0.05f}, {11, 0.05f},      {0, 0.05f}};

// Separates three cases. A hidden item shows neither button nor text; one that is displayed
// forever shows the button alone; a timed one shows both while seconds remain. With 90 seconds
// left both are visible, with 0 both vanish, even if the item itself does not count as hiding yet.
void UpdatePackageBtnStatus(PackageType type, Button& button, Label& timeText) {
  const store::StoreItem& item = StoreDataWrapper::GetPackageStoreItem(type);
  const bool offered = !item.IsHiding();
  const bool timed = offered && !item.IsSetDisplayForver();
  const auto secondsLeft = timed ? item.GetStatusChangeTimeoutRemainSeconds() : 0;
  button.SetActive(timed ? secondsLeft > 0 : offered);
  timeText.SetActive(secondsLeft > 0);
  if (secondsLeft <= 0) return;
  timeText.SetText(Tools::ConvertSecToFormat3(static_cast<double>(secondsLeft)));
}

}  // namespace

// The instance is registered here and not in the game scene's start, so other code can reach it as
// soon as loading begins.
void MainPanelController::OnLoadingSceneStart() {
  RegisterInstance();
  QuestController::OnQuestNew().AddUnique(this, &MainPanelController::OnQuestNew);
  QuestController::OnQuestComplete().AddUnique(this, &MainPanelController::OnQuestComplete);
}

void MainPanelController::OnGameSceneStart() {
  using Self = MainPanelController;
  Wallet::OnMoneyChange().AddUnique(this, &Self::OnLeftMoneyChange);
  Wallet::OnIncomePerMinChange().AddUnique(this, &Self::OnIncomePerMinChange);
  Wallet::OnLeftDiamondChange().AddUnique(this, &Self::OnLeftDiamondChange);
  Wallet::OnMoneyShake().AddUnique(this, &Self::ShakeMoney);
  Wallet::OnDiamondShake().AddUnique(this, &Self::ShakeDiamond);
  // The events only tell of later changes, so the starting values have to be drawn once by hand.
  DrawCounters();
  mainPanel->CoinText->SetText("金币");
  // The button is hidden before GetGift is called; in the reverse order this line would undo a
  // SetMessageBtnVisible(true) made during that call.
  SetMessageBtnVisible(false);
  rewards::UpgradeManager::GetGift();

  MainPanelButtons::AddBtnEvents(*mainPanel);
  // The shipped configuration can switch the debug buttons on directly. Otherwise they start
  // hidden and the remote whitelist is asked in the background.
  if (GameConfig::GetMscConfigValue<bool>("debug_add_money_btn")) {
    EnableAddMoneyBtn();
  } else {
    DisableAddMoneyBtn();
    StartRoutine(checkDebugAddBtn());
  }
  InnerLogManager::Instance()->ToShowLog();
  mainPanel->FCMButton->SetActive(false);
  mainPanel->InviteBtn->SetActive(false);

  foundation::GameCanvasManager::Instance()->AddToUpdatePerSec({this, &Self::UpdateUIPerSec});
  InitPackageBtn();
  UpdatePiggyBtn();
}

// The first tick shows those that are on offer.
void MainPanelController::InitPackageBtn() {
  mainPanel->Package1Btn->SetActive(false);
  mainPanel->Package2Btn->SetActive(false);
}

void MainPanelController::UpdatePiggyBtn() {
  mainPanel->Pig1Btn->SetActive(!StoreDataWrapper::IsPiggyBankEmpty(PiggyBankType::yellow) ||
                                !StoreDataWrapper::IsPiggyBankEmpty(PiggyBankType::purple));
}

// Counters are redrawn here as well as on the wallet's events, which limits any missed change to
// about a second. The other badges touched here have no event hooked in this class, so the tick is
// what keeps them current.
void MainPanelController::UpdateUIPerSec() {
  DrawCounters();
  MainPanel& view = *mainPanel;
  UpdateQuestBtn();
  UpdatePiggyBtn();
  view.CityBtnAlert->SetActive(campus::CityChain::CanUnlockNewCity());
  UpdateCoinArrow();
  UpdatePackageBtnStatus(PackageType::newbie, *view.Package2Btn, *view.Package2TimeText);
  UpdatePackageBtnStatus(PackageType::legendary, *view.Package1Btn, *view.Package1TimeText);
  view.StoreBtnRedDot->SetActive(StoreDataWrapper::HasFreeStoreItem());
}

// The arrow bounces only as long as the multiplier can still be watched for; at the maximum it is
// paused.
void MainPanelController::UpdateCoinArrow() {
  if (rewards::MainADData::Instance().isReachMaxWatchTimes()) {
    mainPanel->PauseCoinArrowAnim();
  } else {
    mainPanel->PlayCoinArrowAnim();
  }
}

void MainPanelController::UpdateQuestBtn() {
  QuestController& quests = QuestController::Instance();
  if (quests.currentQuest()) {
    mainPanel->SetQuestImg(quests.IsCurrentQuestFinish());
  } else {
    mainPanel->QuestBtn->SetActive(false);
  }
}

// Wobbles once for the new quest and ends the reminder that a completed quest may have left
// running.
void MainPanelController::OnQuestNew(const rewards::Quest* /*quest*/) {
  QuestBtnAnim();
  questReminder_.Stop();
}

void MainPanelController::OnQuestComplete(const rewards::Quest* /*quest*/) {
  // A reminder that is still running is stopped first, otherwise two loops would wobble the button
  // side by side.
  questReminder_.Stop();
  questReminder_ = engine::StartRoutine(this, CheckCompleteAndPlayAnim());
}

// Never ends by itself: it runs until questReminder_ is stopped by a new quest or replaced at the
// next completion. The first wobble comes at once, the following ones three seconds apart.
Routine MainPanelController::CheckCompleteAndPlayAnim() {
  while (true) {
    QuestBtnAnim();
    co_await Seconds(kQuestReminderSeconds);
  }
}

void MainPanelController::QuestBtnAnim() {
  if (!questAminSequence_.IsActive()) {
    // SetAutoKill(false) keeps the sequence after it has played, so later calls restart it instead
    // of appending the swings again.
    questAminSequence_ = Sequence(this).SetAutoKill(false);
    for (const auto& [degrees, seconds] : kQuestWobble) {
      questAminSequence_.Append(TweenRotate(mainPanel->QuestBtn->node(), degrees, seconds));
    }
  }
  questAminSequence_.Restart();
}

void MainPanelController::SetMessageBtnVisible(bool visible) {
  mainPanel->MessageBtn->SetActive(visible);
}

// Reads the node's own flag, the one SetShown sets, and not whether its parents are active.
bool MainPanelController::IsPanelOpening() { return node().ActiveSelf(); }

void MainPanelController::SetShown(bool shown) {
  SetActive(shown);
  // The counters hang on a canvas of their own, above the panels.
  mainPanel->topBanner->SetActive(shown);
}

void MainPanelController::DrawCounters() {
  OnLeftMoneyChange();
  OnLeftDiamondChange();
  OnIncomePerMinChange();
}

void MainPanelController::OnLeftMoneyChange(double) {
  mainPanel->topBanner->Left->SetText(Tools::ConvertToReadableString(Wallet::ShowMoney()));
}

void MainPanelController::OnLeftDiamondChange(double) {
  mainPanel->topBanner->Diamond->SetText(
      Tools::ConvertToReadableString(Wallet::ShowDiamond(), "0"));
}

// The figure is summed from the shops at each call; the event serves only as a signal.
void MainPanelController::OnIncomePerMinChange(double) {
  mainPanel->topBanner->Income->SetText(
      PerMinuteText(Tools::ConvertToReadableString(campus::ShopBase::GetTotalShopsPerMinProfit())));
}

void MainPanelController::ShakeMoney() { Shake(shakeMoneySequence_, *mainPanel->topBanner->Left); }

void MainPanelController::ShakeDiamond() {
  Shake(shakeDiamondSequence_, *mainPanel->topBanner->Diamond);
}

// The tween comes in by reference, so each counter keeps its own and can shake independently of
// the other. The duration is read when the tween is built; a later change of shakeDurationSeconds
// has no effect on one that is still active.
void MainPanelController::Shake(Tween& shake, Label& counter) {
  if (!shake.IsActive()) {
    shake = TweenShakeScale(counter.node(), shakeDurationSeconds).SetAutoKill(false);
  }
  shake.Restart();
}

// Reached either from the configuration at the start or later from the whitelist's answer. The
// flag in GameConfig and the two buttons are switched together.
void MainPanelController::EnableAddMoneyBtn() {
  GameConfig::SetHasAddMoneyButton(true);
  mainPanel->DebugAddMoneyBtn->SetActive(true);
  mainPanel->DebugAddDiamondBtn->SetActive(true);
  mainPanel->DebugAddMoneyBtn->onClick.AddUnique(this, &MainPanelButtons::OnClickDebugAddMoney);
  mainPanel->DebugAddDiamondBtn->onClick.AddUnique(this, &MainPanelButtons::OnClickDebugAddDiamond);
}

void MainPanelController::DisableAddMoneyBtn() {
  GameConfig::SetHasAddMoneyButton(false);
  mainPanel->DebugAddMoneyBtn->SetActive(false);
  mainPanel->DebugAddDiamondBtn->SetActive(false);
}

Routine MainPanelController::checkDebugAddBtn() {
  while (!RemoteConfigManager::isFetchAsync()) co_await Seconds(kWhitelistPollSeconds);
  // The fetch can be over without a usable manager. The routine then gives up, and the debug
  // buttons stay hidden.
  if (!RemoteConfigManager::isInited()) co_return;
  RemoteConfigManager::Instance()->isUserInDebugAddButton(
      {this, &MainPanelController::OnWhitelistAnswer});
}

// A negative answer changes nothing, because OnGameSceneStart has already disabled the buttons.
// After a positive one ToShowLog is called again, since the add-money flag has changed since its
// first call.
void MainPanelController::OnWhitelistAnswer(bool isIn) {
  Log::Info("RemoteConfig, callback isIn={}", isIn ? "True" : "False");
  if (!isIn) return;
  EnableAddMoneyBtn();
  InnerLogManager::Instance()->ToShowLog();
}

}  // namespace screens
