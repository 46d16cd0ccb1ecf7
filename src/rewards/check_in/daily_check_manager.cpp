/*
 * Keeps the check-in's progress in two saved numbers, the count of check-ins and the day key of
 * the last, and derives the cells, the button area and the main screen's hint from them. Both ways
 * to collect end in CheckIn: the plain button calls it directly, the ad button through the ad's
 * onGiven. CheckIn refuses a second reward for the day, stores the day, grants the entry by its
 * type and redraws. The main screen's button stays hidden until the server time and then the
 * remote configuration have answered.
 */
#include "rewards/check_in/daily_check_manager.h"

#include <algorithm>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/storage_manager.h"
#include "foundation/save/user_save_manager.h"
#include "rewards/ports.h"
#include "rewards/saved_range.h"
#include "services/analytics/analytics.h"
#include "services/login/login.h"
#include "services/remote_config/remote_config_manager.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/items/store_item.h"
#include "store/show/open_card_controller.h"
#include "store/store_data_wrapper.h"

namespace rewards {
namespace {

using namespace engine;
using campus::Wallet;
using foundation::GameCanvasManager;
using foundation::UserSaveManager;
using services::Login;
using services::RemoteConfigManager;
using store::StoreDataWrapper;
using Status = DailyCheckUserItem::Status;

// Day numbers advance by this for each finished round, while places within a round follow the
// list's length. The list must therefore hold as many entries for the day numbers to run on
// evenly.
constexpr int kDaysPerCycle = 7;

}  // namespace

DailyCheckManager::DailyCheckManager()
    : ad_({.placement = ADManagerBase::RewardPlaceId::SignInReward,
           .eventPrefix = "sign_in",
           .traced = std::nullopt,
           .attributed = {AdStep::Open, AdStep::Given, AdStep::Close, AdStep::Click,
                          AdStep::Abandon},
           .opensNoAdDialog = false}) {
  ad_.describe = {this, [](AdStep step, services::AnalyticsEvent& event) {
                    if (step == AdStep::BtnClick || step == AdStep::Given) {
                      event.Record("day", CheckInCount());
                    }
                  }};
  // OnClickDoubleAd locks the button, and each of these outcomes unlocks it again. onGiven does
  // the same for itself.
  ad_.onOpen = ad_.onClose = ad_.onClick =
      ad_.onAbandon = {this, [this] { doubleAdBtn->interactable = true; }};
  ad_.onGiven = {this, [this] {
                   // Reported before CheckIn raises the count, so that this event carries the same
                   // day as the click that led to it.
                   ad_.Report(AdStep::Given);
                   doubleAdBtn->interactable = true;
                   CheckIn(true);
                   Log::Info("DoubleAdrewardDidGivenCallback");
                 }};
}

void DailyCheckManager::Awake() {
  RegisterInstance();
  Content->SetActive(false);
  CloseBtn->onClick.Add(this, &DailyCheckManager::Hide);
  ReceiveBtn->onClick.Add(this, &DailyCheckManager::OnClickReceive);
  doubleAdBtn->onClick.Add(this, &DailyCheckManager::OnClickDoubleAd);
}

void DailyCheckManager::Start() {
  Use<MainScreenPort>().DailyMainBtn().SetActive(false);
  Login::Instance()->WaitForGetServerTime({this, &DailyCheckManager::ShowMainPanelBtn});
}

// A new day mostly begins while the game is in the background.
void DailyCheckManager::OnApplicationFocus(bool focused) {
  if (focused) Refresh();
}

void DailyCheckManager::ShowMainPanelBtn(bool isShow) {
  // Without a server time only the hint is brought up to date, and the button stays hidden as
  // Start left it.
  if (!isShow) return ShowDailyCheckMainBtnHint();
  RemoteConfigManager::Instance()->WaitForRemoteConfigComplete(
      {this, [this](bool /*ready*/) {
         ShowDailyCheckMainBtnHint();
         const bool isOpen = RemoteConfigManager::Instance()->GetBooleanValue("daily_check_open");
         Use<MainScreenPort>().DailyMainBtn().SetActive(isOpen);
       }});
}

void DailyCheckManager::ShowDailyCheckMainBtnHint() {
  Use<MainScreenPort>().DailyMainHint().SetActive(!isTodayChecked());
}

void DailyCheckManager::Show() {
  GameCanvasManager::ShowPanelAnim(*Content);
  // Another offer may have taken over the video that the button waited for, and none of the
  // callbacks that free it will come.
  doubleAdBtn->interactable = !ad_.click_limit();
  Refresh();
}

void DailyCheckManager::Hide() {
  GameCanvasManager::HidePanelAnim(*Content);
  Content->SetActive(false);
}

int DailyCheckManager::CheckInCount() { return ReadSavedCount(KEY_CHECK_IN_COUNT); }

int DailyCheckManager::LastDayCheckIn() {
  return foundation::ReadSavedInt(KEY_LAST_DAY_CHECK_IN, -1);
}

// Compares with "at least" and not "equal", so a clock that falls back opens nothing: after a
// check-in on day 120, days 119 and 120 count as taken and day 121 is free. The -1 of a new player
// lies below any day from 0 on.
bool DailyCheckManager::isTodayChecked() { return LastDayCheckIn() >= Login::GetTimeZoneDay(); }

// Lays the saved count over the repeating list. With 7 entries and a count of 9, next is 2 and
// daysBefore is 7: the cells read days 8 to 14, the first two are checked and day 10 is the
// current one. The list must not be empty, since its length is the divisor.
std::vector<DailyCheckUserItem> DailyCheckManager::GetDailyCheckUserItems() const {
  const int length = static_cast<int>(DailyCheckList.size());
  const int next = CheckInCount() % length;
  const int daysBefore = CheckInCount() / length * kDaysPerCycle;
  std::vector<DailyCheckUserItem> items;
  for (int index = 0; index < length; ++index) {
    Status status = index > next ? Status::NAToCheck : Status::Checked;
    // A check-in has already moved the count on, so once today is taken the next entry is
    // tomorrow's. After the seventh check-in of a 7-entry list the panel therefore shows a new
    // round with its first cell marked for tomorrow.
    if (index == next) status = isTodayChecked() ? Status::TomorowCheck : Status::ToCheck;
    DailyCheckUserItem& item =
        items.emplace_back(DailyCheckList[index], status, daysBefore + index + 1);
    item.backSprite = GetDailyCheckSprite(item);
  }
  return items;
}

// The order of the tests decides: checked and tomorrow's cells keep their own look even on a
// round's last day. The final-day sprite is left for the cells still to be collected, such as days
// 7 and 14 of a 7-entry list.
Sprite DailyCheckManager::GetDailyCheckSprite(const DailyCheckUserItem& item) const {
  if (item.status == Status::Checked) return CheckedSprite;
  if (item.status == Status::TomorowCheck) return TomorowSprite;
  if (item.dayCount % static_cast<int>(DailyCheckList.size()) == 0) return FinalDaySprite;
  return item.status == Status::ToCheck ? ToCheckSprite : NAToCheckSprite;
}

void DailyCheckManager::Refresh() {
  const std::vector<DailyCheckUserItem> items = GetDailyCheckUserItems();
  for (std::size_t index = 0; index < dailyCheckItemControllerList.size(); ++index) {
    // There may be fewer cells than entries, but not more: at() throws for a cell without an
    // entry.
    dailyCheckItemControllerList[index]->Show(items.at(index), *DoubleAdText);
  }
  const bool isChecked = isTodayChecked();
  btnArea->SetActive(!isChecked);
  tomorowArea->SetActive(isChecked);
  ShowDailyCheckMainBtnHint();
}

void DailyCheckManager::OnClickReceive() {
  // Sent before CheckIn, which raises the count, so the day is the number of check-ins before this
  // one.
  services::Analytics::CreateEvent("sign_in_receive").Record("day", CheckInCount()).Send();
  CheckIn(false);
}

void DailyCheckManager::OnClickDoubleAd() {
  // Reported before the readiness test, so clicks that find no ad are counted too.
  ad_.Report(AdStep::BtnClick);
  if (!ad_.IsReady()) return;
  // Locked before Play, so that an outcome arriving during that call still leaves the button
  // unlocked.
  doubleAdBtn->interactable = false;
  ad_.Play(Content);
}

void DailyCheckManager::CheckIn(bool isDouble) {
  // Guards both ways in, so a second click or a late ad reward cannot collect the same day twice.
  if (isTodayChecked()) return;
  // Today's reward taken the plain way leaves nothing for a doubling ad that has not come yet.
  ad_.Withdraw();
  // Chosen before the count goes up: a count of 9 with 7 entries takes index 2, the cell that the
  // panel shows as today's.
  const DailyCheckItem& entry = DailyCheckList.at(CheckInCount() % DailyCheckList.size());
  const int amount = isDouble ? entry.doubleValue : entry.value;
  // First, because a grant may flush, and must not be stored without the day it used up.
  UserSaveManager::SetInt(KEY_CHECK_IN_COUNT, CheckInCount() + 1);
  UserSaveManager::SetInt(KEY_LAST_DAY_CHECK_IN, Login::GetTimeZoneDay());

  switch (entry.dailyCheckType) {
    case DailyCheckType::GainCards:
      GainCards(entry.itemId, amount);
      break;
    case DailyCheckType::CoinSeconds:
      GainCoinSeconds(amount);
      break;
    case DailyCheckType::Diamond:
      GainDiamond(amount);
      break;
    case DailyCheckType::MagicBook:
      GainMagicBook(entry.itemId, amount);
      break;
  }
  // The panel stays open, and with it the day and its reward would wait in memory for a minute,
  // the doubled one after its ad has been watched.
  GameCanvasManager::Instance()->FlushSoon();
  Refresh();
}

void DailyCheckManager::GainCards(const std::string& cardId, int levels) {
  // Levels are turned into the cards still needed: from level 3, two levels ask for what level 5
  // lacks. A negative need is raised to 0, so that no cards are taken away.
  const int targetLevel = StoreDataWrapper::GetCardLevelByID(cardId) + levels;
  StoreDataWrapper::AddCardNum(
      cardId, std::max(StoreDataWrapper::GetUpgradeNeedCardNum(cardId, targetLevel), 0));
}

void DailyCheckManager::GainCoinSeconds(int seconds) {
  // The money is added at once, while the wallet stays frozen until the animation's callback thaws
  // and refreshes it. The callback is bound to Process() and not to this component, because a
  // callback lost with the panel would leave the wallet frozen.
  Wallet::SetFreeze(true);
  Wallet::AddMoney(campus::ShopBase::GetTotalShopsPerMinProfit() * seconds / 60, false);
  GameCanvasManager::Instance()->PlayCoinAddAnim({Process(), [] {
                                                    Wallet::SetFreeze(false);
                                                    Wallet::RefreshMoney();
                                                    Wallet::ShakeMoney();
                                                  }});
}

void DailyCheckManager::GainDiamond(int diamonds) {
  // Follows the freeze, add, animate and thaw order of GainCoinSeconds.
  Wallet::SetFreeze(true);
  Wallet::AddDiamond(diamonds, false);
  GameCanvasManager::Instance()->PlayDiamondAddAnim({Process(), [] {
                                                       Wallet::SetFreeze(false);
                                                       Wallet::RefreshDiamond();
                                                     }});
}

// Until its turn a book counts as a free one of the store, where it is found if the game ends
// first.
void DailyCheckManager::GainMagicBook(const std::string& storeItemId, int count) {
  const store::StoreItem& book = StoreDataWrapper::GetStoreItemByID(storeItemId);
  StoreDataWrapper::SetStoreItemFreeNum(book.id,
                                        StoreDataWrapper::GetStoreItemFreeNum(book.id) + count);
  GainMagicBookOne(book, count);
}

// Opens one book and lets the end of its show call this again with one fewer. A count of 2 gives
// two shows, and the call with 0 resets the card panel.
void DailyCheckManager::GainMagicBookOne(const store::StoreItem& storeItem, int count) {
  if (count <= 0) return store::MagicCardPanelController::Instance()->ResetCards();
  // Only the book being opened leaves the free stock: if the game ends during the second of three,
  // one is still free in the store.
  StoreDataWrapper::DecreaseStoreItemFreeNum(storeItem.id);
  std::vector<store::PackageItem> drawn = StoreDataWrapper::UseStoreItem(storeItem, true, true);
  // Saved before the show, so that the used book and the cards drawn from it are stored together.
  foundation::StorageManager::Instance()->SaveAllData(true);
  Log::Info("storeItem name {}", storeItem.nameKey);
  for (const store::GameItem& item : storeItem.gameItemList) {
    Log::Info("gameItem name {}, value {} ", static_cast<int>(item.gameItemType), item.value);
  }
  // The callback holds storeItem by reference, so the item must outlive the last show.
  store::OpenCardController::Instance()->Show(
      std::move(drawn),
      {this, [this, &storeItem, count] { GainMagicBookOne(storeItem, count - 1); }});
}

}  // namespace rewards
