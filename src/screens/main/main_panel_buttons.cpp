/*
 * Binds the main screen's buttons to static handlers and carries out their taps. AddBtnEvents
 * hooks the handlers to the view; a tap then runs one of them, which reaches its panel through
 * that panel's singleton, so the panel must be registered by then. The ways into the store share
 * helpers that also report where the player came from. Nothing is kept here between taps: the
 * state lies in the panels, the wallet and the store data.
 */
#include "screens/main/main_panel_buttons.h"

#include <utility>

#include "campus/cities/city_panel2_controller.h"
#include "campus/research/diamond_upgrade_panel_controller.h"
#include "campus/wallet/wallet.h"
#include "engine/ui/button.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/widgets/top_banner.h"
#include "rewards/check_in/daily_check_manager.h"
#include "rewards/compensation/upgrade_manager.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/quests/quest_panel_controller.h"
#include "rewards/wishes/gift_load_panel_controller.h"
#include "screens/classroom/lesson_panel_controller.h"
#include "screens/debug/canvas_debug.h"
#include "screens/dormitory/enrollment_panel_controller.h"
#include "screens/main/main_panel.h"
#include "screens/settings/new_setting_panel.h"
#include "screens/stats/stats_panel_controller.h"
#include "services/analytics/analytics.h"
#include "services/social/invite_panel_controller.h"
#include "services/support/feed_back_panel_controller.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/items/store_item.h"
#include "store/offers/package_panel.h"
#include "store/offers/piggy_bank_panel.h"
#include "store/purchase/store_controller.h"
#include "store/screen/store_panel_controller.h"
#include "store/store_data_wrapper.h"

namespace screens {
using namespace engine;
using campus::Wallet;
using services::Analytics;
using Platform = services::AnalyticsEvent::ReportPlatform;

namespace {

// The "itemid" of the raw event "T06".
enum class TracedButton { Store, PiggyBank, Multiplier, Cards, CityMap, Quests };

// By which way the player came to the store, for its reports.
enum class StoreEntry { CoinCounter, DiamondCounter, StoreButton, Package, PiggyBank };

void PlayOpeningSounds() {
  foundation::PlaySFX(foundation::SFXType::button);
  foundation::PlaySFX(foundation::SFXType::panel);
}

void Report(std::string_view eventName) { Analytics::CreateEvent(eventName).Send(); }

// Sends two separate reports: the named event, and the raw event for the one platform given to
// Send. The button goes out as its position in the enum, so Store is 0 and Quests is 5; inserting
// or reordering entries changes the meaning of the ids after them.
void Report(std::string_view eventName, TracedButton button) {
  Report(eventName);
  Analytics::CreateRawEvent("T06")
      .Record("itemid", static_cast<int>(button))
      .Send(Platform::UPTrace);
}

// The entry is sent as the decimal text of its enum position, "0" for the coin counter up to "4"
// for a piggy bank. New entries belong at the end, so that the reported numbers keep their
// meaning.
void FinishEnteringStore(StoreEntry entry) {
  PlayOpeningSounds();
  store::StoreController::Instance().ReportEnterStore(std::to_string(static_cast<int>(entry)));
}

// The counters can be tapped over an open panel.
void OpenStoreFromCounter(StoreEntry entry, std::string_view eventName) {
  // The open panels are hidden before the store is shown; the other way round, this call could
  // take the store down with them.
  foundation::GameCanvasManager::Instance()->HideAllPanels();
  store::StorePanelController::Instance()->Show();
  FinishEnteringStore(entry);
  Report(eventName);
}

// A tap here leads to three reports: the click event, "T06" with itemid 1, and the store entry
// "4". The bank's type picks the panel instance but is not part of any of them.
void OpenPiggyBank(store::PiggyBankType type) {
  Report("ui_bank_click", TracedButton::PiggyBank);
  store::PiggyBankPanel::GetInstance(type)->Open();
  FinishEnteringStore(StoreEntry::PiggyBank);
}

// Besides the click event and the store entry "3", the tap is counted on the store item of the
// same package type, so the panel and the counted item cannot differ.
void OpenPackage(store::PackageType type, std::string_view eventName) {
  Report(eventName);
  store::PackagePanel::GetInstance(type)->Open();
  FinishEnteringStore(StoreEntry::Package);
  store::StoreDataWrapper::GetPackageStoreItem(type).AddClickCount();
}

}  // namespace

// The view's handles, topBanner among them, must be set before this call, because the table reads
// the banner's two buttons while it is being built. The handlers are static, so plain function
// pointers are enough and no MainPanelButtons object is needed.
void MainPanelButtons::AddBtnEvents(MainPanel& view) {
  const std::pair<Button*, void (*)()> handlers[] = {
      {view.SettingBtn, OnClickSettingBtn},
      {view.feedbackBtn, OnClickFeedbackBtn},
      {view.DiamondUpgradeBtn, OnClickDiamondUpgradeBtn},
      {view.CityBtn, OnClickCityBtn},
      {view.AttributeBtn, OnClickAttributeBtn},
      {view.InviteBtn, OnClickInvitePanelBtn},
      {view.ADBtn, OnClickADBtn},
      {view.QuestBtn, OnClickQuestBtn},
      {view.MessageBtn, OnClickMessageBtn},
      {view.DailyMainBtn, OnClickDailyMainBtn},
      {view.GiftLoadBtn, OnClickGiftLoadBtn},
      {view.StoreBtn, OnClickStoreBtn},
      {view.topBanner->AddCoin, OnClickAddCoinBtn},
      {view.topBanner->AddDiamond, OnClickAddDiamondBtn},
      {view.CardBtn, OnClickCardBtn},
      {view.Pig1Btn, OnClickPig1Btn},
      {view.Pig2Btn, OnClickPig2Btn},
      {view.Package1Btn, OnClickPackage1Btn},
      {view.Package2Btn, OnClickPackage2Btn},
  };
  // The view is passed as the owner of each hook, since the handlers have no object of their own.
  for (const auto& [button, handler] : handlers) button->onClick.AddUnique(&view, handler);
}

void MainPanelButtons::OnClickSettingBtn() {
  NewSettingPanel::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_setting_click");
}

void MainPanelButtons::OnClickFeedbackBtn() {
  services::FeedBackPanelController::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_feedback_click");
}

void MainPanelButtons::OnClickDiamondUpgradeBtn() {
  campus::DiamondUpgradePanelController::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_research_click");
}

void MainPanelButtons::OnClickCityBtn() {
  campus::CityPanel2Controller::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_city_click", TracedButton::CityMap);
}

// Unlike its neighbours, this tap sends no event from here.
void MainPanelButtons::OnClickAttributeBtn() {
  StatsPanelController::Instance()->Show();
  PlayOpeningSounds();
}

void MainPanelButtons::OnClickInvitePanelBtn() {
  Report("invite_icon_click");
  services::InvitePanelController::Instance()->Show();
}

// The offer is traced last, when the panel has been shown and the click reported.
void MainPanelButtons::OnClickADBtn() {
  rewards::ADPanelController::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_double_ad_view_click", TracedButton::Multiplier);
  rewards::ADPanelController::Instance()->TraceOffer();
}

// While the player has finished fewer quests than kActionCount, the tap also counts as a step of
// the guide and sends a second event. With exactly kActionCount finished, only the usual click is
// reported.
void MainPanelButtons::OnClickQuestBtn() {
  rewards::QuestPanelController::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_quest_click", TracedButton::Quests);
  if (rewards::QuestController::Instance().hasFinishQuestNum() <
      rewards::QuestHelpPort::kActionCount) {
    Report("guide_quest_btn");
  }
}

void MainPanelButtons::OnClickMessageBtn() { rewards::UpgradeManager::Instance()->ShowGiftPanel(); }

// The "dot" is 1 while today's check-in is still open and 0 once it is done. It is read before the
// panel is shown, so it describes the moment of the tap and not what the player does in the panel.
void MainPanelButtons::OnClickDailyMainBtn() {
  Analytics::CreateEvent("sign_in_icon_click")
      .Record("dot", rewards::DailyCheckManager::isTodayChecked() ? 0 : 1)
      .Send();
  rewards::DailyCheckManager::Instance()->Show();
}

void MainPanelButtons::OnClickGiftLoadBtn() {
  rewards::GiftLoadPanelController::Instance()->ShowWithoutAnim();
}

// The click is reported before the store is shown, and the entry "2" afterwards. Panels are not
// hidden first, as they are for the counters.
void MainPanelButtons::OnClickStoreBtn() {
  Report("ui_shop_click", TracedButton::Store);
  store::StorePanelController::Instance()->Show();
  FinishEnteringStore(StoreEntry::StoreButton);
}

void MainPanelButtons::OnClickAddCoinBtn() {
  OpenStoreFromCounter(StoreEntry::CoinCounter, "ui_coin_add_click");
}

void MainPanelButtons::OnClickAddDiamondBtn() {
  OpenStoreFromCounter(StoreEntry::DiamondCounter, "ui_gem_add_click");
}

void MainPanelButtons::OnClickCardBtn() {
  Report("ui_card_click", TracedButton::Cards);
  store::MagicCardPanelController::Instance()->Show();
  PlayOpeningSounds();
}

void MainPanelButtons::OnClickPig1Btn() { OpenPiggyBank(store::PiggyBankType::purple); }
void MainPanelButtons::OnClickPig2Btn() { OpenPiggyBank(store::PiggyBankType::yellow); }

// Package1 stands for the legendary package and Package2 for the newbie one.
// MainPanelController::UpdateUIPerSec uses the same pairing for the buttons' visibility and
// countdowns, so change both together.
void MainPanelButtons::OnClickPackage1Btn() {
  OpenPackage(store::PackageType::legendary, "legendary_kit_detail_show");
}

void MainPanelButtons::OnClickPackage2Btn() {
  OpenPackage(store::PackageType::newbie, "novice_kit_detail_show");
}

// The fixed 10 comes first because a multiple of an empty wallet would be nothing. If both amounts
// are credited in full, 0 becomes 10 and then 100,010.
void MainPanelButtons::OnClickDebugAddMoney() {
  Wallet::AddMoney(10, true);
  Wallet::AddMoney(Wallet::Money() * 10000, true);
}

// Works like the money button with a smaller factor: credited in full, 0 diamonds become 10 and
// then 1,010.
void MainPanelButtons::OnClickDebugAddDiamond() {
  Wallet::AddDiamond(10, true);
  Wallet::AddDiamond(Wallet::Diamond() * 100, true);
}

void MainPanelButtons::OnClickFCMBtn() { CanvasDebug::Instance()->SetActive(true); }

// Opens the panel at index 0, the first classroom.
void MainPanelButtons::OnClickTestLessonBtn() {
  LessonPanelController::Instance()->Open(0);
  PlayOpeningSounds();
}

void MainPanelButtons::OnClickTestDormitoryBtn() {
  EnrollmentPanelController::Instance()->Show();
  PlayOpeningSounds();
}

}  // namespace screens
