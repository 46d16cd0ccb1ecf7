/*
 * Builds the store's items from the config, takes payment in diamonds, watched ads or real money,
 * and turns reward entries into wallet credits and cards. BuyStoreItem picks the path by cost
 * type. A finished payment passes through OnBuySuccessInternalCallback, which updates the item and
 * sends the reports, and OnBuySuccess follows. That order matters, because the reports work from
 * the balance and the piggy banks as they stand before the grant. Real-money purchases first wait
 * in paidPurchases_, from which one routine delivers them in turn. The static Use methods do the
 * granting and touch no member of the controller.
 */
#include "store/purchase/store_controller.h"

#include <algorithm>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/app.h"
#include "engine/core/log.h"
#include "foundation/hub/game_canvas_manager.h"
#include "platform/prefs/key_value_store.h"
#include "store/cards/card_controller.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/ports.h"
#include "store/show/buy_success_panel.h"
#include "store/store_data_wrapper.h"
#include "store/store_storage_controller.h"

namespace store {
using namespace engine;
using campus::Wallet;
using foundation::GameCanvasManager;
using RewardType = GameItem::GameItemType;

namespace {

StoreStorageController& Storage() { return *StoreStorageController::Instance(); }

// The cast cuts off a fraction, so 2.9 counts as 2.
int Whole(const GameItem& item) { return static_cast<int>(item.value); }

// Each entry is cut to a whole number before it is added. Gives 0 when the type does not occur.
int SumOf(const std::vector<GameItem>& items, RewardType type) {
  int sum = 0;
  for (const GameItem& item : items) {
    if (item.gameItemType == type) sum += Whole(item);
  }
  return sum;
}

// Unlike diamonds, a later entry of cards replaces an earlier one.
int LastOf(const std::vector<GameItem>& items, RewardType type) {
  // The search runs from the back, so entries of 3 and then 5 blue cards give 5.
  const auto last = std::ranges::find(items.rbegin(), items.rend(), type, &GameItem::gameItemType);
  return last == items.rend() ? 0 : Whole(*last);
}

// With both flags the counter is frozen, credited, released and refreshed in one call. With
// `isAdd` alone it stays frozen until a later call with `isRefresh`. With neither, the call only
// answers the amount.
PackageItem GrantDiamonds(double diamonds, bool isAdd, bool isRefresh) {
  if (isAdd) {
    Wallet::SetFreeze(true);
    Wallet::AddDiamond(diamonds, false);
  }
  if (isRefresh) {
    Wallet::SetFreeze(false);
    Wallet::RefreshDiamond();
  }
  return {PackageItem::PackageItemType::Gem, diamonds};
}

PackageItem GrantIncome(double minutes, bool isAdd, bool isRefresh) {
  // The reward is stated in minutes of the current profit of all shops: 30 minutes at 200 a minute
  // pay 6000. It is worked out anew on each call, so a later call that only refreshes answers with
  // the profit of that moment.
  const double money = campus::ShopBase::GetTotalShopsPerMinProfit() * minutes;
  if (isAdd) {
    Wallet::SetFreeze(true);
    Wallet::AddMoney(money, false);
  }
  if (isRefresh) {
    Wallet::SetFreeze(false);
    Wallet::RefreshMoney();
    Wallet::ShakeMoney();
  }
  return {PackageItem::PackageItemType::Golden, money};
}

void HideLoadingMask() {
  if (const auto hub = GameCanvasManager::Instance()) hub->HideLoadingMask();
}

}  // namespace

StoreController& StoreController::Instance() { return State<StoreController>(); }

// Building

void StoreController::InitConfig(const foundation::Json& config) {
  // The order counts: AddItem checks its piggy banks against the controller set up here and sorts
  // items into groups that must already exist, and StartPurchasing collects product ids from the
  // finished item list.
  storeConfig = StoreConfig::Parse(config);
  PiggyBankController::Instance().Init(storeConfig.piggy_bank_list);
  for (const StoreItemGroupConfig& group : storeConfig.store_item_group_order) AddGroup(group);
  for (const StoreItemConfig& item : storeConfig.store_item_list) AddItem(item);
  StartPurchasing();

  // The timers count engine time, which stands still in the background, and a cloud download,
  // which ends in a new scene, replaces the periods they were set for.
  App::Current().OnReturning.Add(this, &StoreController::ResumeCountdowns);
  GameCanvasManager::OnGameCanvasStarted().Add(this, &StoreController::ResumeCountdowns);
}

void StoreController::AddGroup(const StoreItemGroupConfig& config) {
  StoreItemGroup group(config);
  // The new group is not in the list yet, so a single match already means a duplicate type.
  if (std::ranges::count(storeItemGroups, group.storeItemType, &StoreItemGroup::storeItemType)) {
    StoreConfig::Fail("Can not create same StoreItemGroup twice");
  }
  storeItemGroups.push_back(std::move(group));
}

void StoreController::AddItem(const StoreItemConfig& config) {
  // storeItems owns the item. The map, the typed lists and the groups keep plain pointers, which
  // stay valid while the vector grows because only the unique_ptr moves, not the item.
  StoreItem* item = storeItems.emplace_back(StoreItem::Create(config)).get();
  if (!idStoreItems.emplace(item->id, item).second) {
    StoreConfig::Fail("two store items have the id " + item->id);
  }
  if (auto* package = dynamic_cast<PackageStoreItem*>(item)) {
    packageStoreItemList.push_back(package);
  }
  if (auto* piggyBank = dynamic_cast<PiggyBankStoreItem*>(item)) {
    if (!PiggyBankController::Instance().Exists(piggyBank->GetPiggyBankId())) {
      StoreConfig::Fail(item->id + " sells a piggy bank that does not exist");
    }
    piggyBankStoreItemList.push_back(piggyBank);
  }
  // Group types are unique, so an item lands in one group at most. An item whose type has no group
  // is still sold by id, but appears in no group.
  for (StoreItemGroup& group : storeItemGroups) {
    if (group.storeItemType == item->storeItemType) group.storeItems.push_back(item);
  }
}

void StoreController::StartPurchasing() {
  std::vector<std::string> productIds;
  for (const auto& item : storeItems) {
    if (item->costType == StoreItem::CostType::RealMoney) productIds.push_back(item->id);
  }
  // The callbacks are set before Init, since the service's answers are passed on through them.
  storeIAPManager_.OnInitializedComplete = {this,
                                            &StoreController::OnIAPManagerInitializedComplete};
  storeIAPManager_.OnBuyProductSuccess = {this, &StoreController::OnIAPBuyProductSuccess};
  storeIAPManager_.OnBuyProductFail = {this, &StoreController::OnIAPBuyProductFail};
  storeIAPManager_.Init(std::move(productIds));
}

// Fills in the localized prices once the service knows the products. An item without a product
// keeps the price text it had, and the others are still updated.
void StoreController::OnIAPManagerInitializedComplete(const platform::PurchasingService& service) {
  for (const auto& item : storeItems) {
    if (item->costType != StoreItem::CostType::RealMoney) continue;
    if (const platform::Product* product = service.FindProduct(item->id)) {
      item->priceStr = product->localizedPriceString;
    } else {
      Log::Error("Get store item {} localizedPrice error : no such product", item->id);
    }
  }
  StoreDataWrapper::UpdatePrice();
}

void StoreController::ResumeCountdowns() {
  for (const auto& item : storeItems) item->ResumeCountdown();
}

// Null for an unknown id. The purchase callbacks rely on that, since the ids they look up come
// from the service.
StoreItem* StoreController::FindItem(const std::string& id) const {
  const auto found = idStoreItems.find(id);
  return found == idStoreItems.end() ? nullptr : found->second;
}

// Paying

void StoreController::BuyStoreItem(StoreItem& storeItem, const engine::Node* window) {
  ReportOnBuy(storeItem);
  // Ads leave before the loading mask goes up, because BuyWithAd can return without any outcome
  // that would take it down. The other two paths hide it in their success or failure callback.
  if (storeItem.costType == StoreItem::CostType::Ad) return BuyWithAd(storeItem, window);
  GameCanvasManager::Instance()->ShowLoadingMask();
  if (storeItem.costType == StoreItem::CostType::Gem) return BuyWithDiamonds(storeItem);
  storeIAPManager_.BuyProductID(storeItem.id);
}

void StoreController::BuyWithDiamonds(StoreItem& storeItem) {
  // A balance equal to the price is enough.
  if (storeItem.costValue > Wallet::Diamond()) {
    return OnBuyFailInternalCallback(storeItem, "DiamonNotEnough");
  }
  // The success report runs before the diamonds are taken, because the ledger subtracts the price
  // itself. With 500 diamonds and a price of 80 it reports 420; after CostDiamond it would report
  // 340.
  OnBuySuccessInternalCallback(storeItem, nullptr);
  Wallet::CostDiamond(storeItem.costValue);
  OnBuySuccess(storeItem);
}

void StoreController::BuyWithAd(StoreItem& storeItem, const engine::Node* window) {
  // RewardDidGivenCallback gets no argument, so the item is remembered here for it.
  lastAdBuyStoreItem_ = &storeItem;
  auto& ads = Use<AdPort>();
  // Without a ready ad the request ends here, and neither OnBuySuccess nor OnBuyFail is raised.
  if (!ads.IsRewardReady()) return;
  ads.PlayRewardVideo({.open = {},
                       .close = {this, [] { Log::Info("BuyAdrewardDidCloseCallback"); }},
                       .given = {this, &StoreController::RewardDidGivenCallback},
                       .abandon = {this, [] { Log::Info("BuyAdrewardDidAbandonCallback"); }},
                       .click = {this, [] { Log::Info("BuyAdrewardDidClickCallback"); }}},
                      window);
}

// Counts one watched ad, and completes the purchase when the count reaches the item's cost. For a
// cost of 3, the first two ads store 1 and 2 and raise OnBuyAdProgress; the third sets the count
// back to 0 and raises OnBuySuccess.
void StoreController::RewardDidGivenCallback() {
  Log::Info("BuyAdrewardDidGivenCallback");
  StoreItem& item = *lastAdBuyStoreItem_;
  const int watched = item.GetAdWatchTimes() + 1;
  Storage().SetAdStoreItemAdWatchTimes(item.id, watched);
  Log::Info("BuyAdrewardDidGivenCallback watch times: {}, costValue: {}", watched,
            item.WholeCost());
  if (watched < item.WholeCost()) {
    // A watched ad is paid for as much as a grant is: a kill must not throw it away.
    platform::Prefs().Flush();
    return OnBuyAdProgress(item);
  }

  Storage().SetAdStoreItemLastBuyDay(item.id);
  // Back to zero, so that the next purchase of this item starts its count afresh.
  Storage().SetAdStoreItemAdWatchTimes(item.id, 0);
  OnBuySuccessInternalCallback(item, nullptr);
  OnBuySuccess(item);
}

void StoreController::OnIAPBuyProductSuccess(const platform::Purchase& purchase) {
  paidPurchases_.push_back(purchase);
  // One routine is enough: its loop looks at the queue again after each delivery, so it also picks
  // up purchases added while it runs. A second one would compete for the same queue and panel.
  if (!delivery_.IsRunning()) delivery_ = StartRoutine(this, DeliverPaidPurchases());
}

// Purchases left over from an earlier run arrive during the loading screen, and all at once.
Routine StoreController::DeliverPaidPurchases() {
  // The wait stands inside the loop because delivering one purchase may open a panel that the next
  // must wait for.
  while (!paidPurchases_.empty()) {
    while (!BuySuccessPanel::CanOpen()) co_await NextFrame();
    // Taken out of the queue before delivery, so the purchase does not depend on an element that
    // is about to be popped.
    const platform::Purchase purchase = std::move(paidPurchases_.front());
    paidPurchases_.pop_front();
    Deliver(purchase);
  }
}

// The rewards and the note of their transaction are stored in one flush, and only then is the
// purchase completed. A kill before the flush loses both, and the purchase comes again; after it,
// the note keeps the purchase from being granted twice.
void StoreController::Deliver(const platform::Purchase& purchase) {
  StoreItem* item = FindItem(purchase.product.id);
  if (!item) {
    Log::Error("OnIAPBuyProductSuccess can not find storeItem: {}", purchase.product.id);
  } else if (!Storage().IsTransactionGranted(purchase.transactionId)) {
    Log::Info("OnIAPBuyProductSuccess success");
    // The bought list and the money total are updated before the success callback, whose report
    // reads both from storage and so includes this purchase.
    Storage().AddGrantedTransaction(purchase.transactionId);
    Storage().AddBoughtStoreItem(item->id);
    Storage().AddCostRealMoney(item->costValue);
    OnBuySuccessInternalCallback(*item, &purchase);
    OnBuySuccess(*item);
  }
  // Reached whether the purchase was granted just now, was granted earlier or has no item. If the
  // flush fails, the purchase is not completed and its note is kept, so a repeat delivery skips
  // the grant and only tries to complete it.
  if (platform::Prefs().Flush() && storeIAPManager_.CompletePurchase(purchase)) {
    Storage().RemoveGrantedTransaction(purchase.transactionId);
  }
}

void StoreController::OnIAPBuyProductFail(const std::string& id, const std::string& reason) {
  if (StoreItem* item = FindItem(id)) return OnBuyFailInternalCallback(*item, reason);
  // With no item there is nothing to report or to pass to OnBuyFail, but the mask from
  // BuyStoreItem must still come down.
  HideLoadingMask();
  Log::Error("OnIAPBuyProductFail can not find storeItem: {}", id);
}

// The step shared by all three ways of paying, run before OnBuySuccess. `purchase` is null for
// diamonds and ads. The report must come before the grant: it adds the bought diamonds to the
// balance itself and reads piggy banks that the grant empties.
void StoreController::OnBuySuccessInternalCallback(StoreItem& storeItem,
                                                   const platform::Purchase* purchase) {
  if (storeItem.id == kNewbiePackageId) {
    storeItem.SetHideForever();
  } else {
    storeItem.ChangeStatus(true);
  }
  HideLoadingMask();
  ReportOnBuySuccess(storeItem, purchase);
}

void StoreController::OnBuyFailInternalCallback(StoreItem& storeItem, const std::string& reason) {
  HideLoadingMask();
  ReportOnBuyFail(storeItem, reason);
  OnBuyFail(storeItem);
}

// Granting

std::vector<PackageItem> StoreController::UseStoreItem(const StoreItem& storeItem, bool isAdd,
                                                       bool isRefresh) {
  return UseGameItems(storeItem.gameItemList, isAdd, isRefresh);
}

// Credits diamonds and income entry by entry, opens piggy banks by calling itself on their
// contents, and draws the cards once at the end. Entries of other types are passed over in the
// loop, card entries among them, as those are read after it.
std::vector<PackageItem> StoreController::UseGameItems(const std::vector<GameItem>& gameItems,
                                                       bool isAdd, bool isRefresh) {
  Log::Error("UseGameItems");
  std::vector<PackageItem> granted;
  for (const GameItem& item : gameItems) {
    if (item.gameItemType == RewardType::Gem) {
      granted.push_back(GrantDiamonds(item.value, isAdd, isRefresh));
    } else if (item.gameItemType == RewardType::IncomePerMin) {
      granted.push_back(GrantIncome(item.value, isAdd, isRefresh));
    } else if (item.gameItemType == RewardType::PiggyBank) {
      const auto& piggyBanks = PiggyBankController::Instance();
      // A copy, taken before the bank is cleared on the next line.
      const std::vector<GameItem> contents = piggyBanks.GetOwnedPiggyBankData(Whole(item));
      piggyBanks.ClearOwnedPiggyBankData(Whole(item));
      // Both flags are true whatever the caller passed: the bank has just been emptied, so a later
      // call could not credit these contents. The inner call also draws the bank's own cards.
      std::ranges::copy(UseGameItems(contents, true, true), std::back_inserter(granted));
    }
  }

  // One draw covers all three colours. Entries of blue 3, blue 5 and golden 1 ask for 5, 0 and 1.
  const auto drawn = CardController::Instance().DrawRandomNewCards(
      LastOf(gameItems, RewardType::BlueCard), LastOf(gameItems, RewardType::PurpleCard),
      LastOf(gameItems, RewardType::GoldenCard));
  for (const auto& [card, count] : drawn) {
    granted.push_back({PackageItem::PackageItemType::Card, static_cast<double>(count), card});
  }
  return granted;
}

// Counts the item's direct diamond entries only. Diamonds inside a piggy bank that it sells are
// found by GetPiggyBankCardData.
int StoreController::GetGemCount(const std::vector<GameItem>& gameItemList) {
  return SumOf(gameItemList, RewardType::Gem);
}

StoreController::PiggyBankCounts StoreController::GetPiggyBankCardData(const StoreItem& storeItem) {
  PiggyBankCounts counts;
  for (const GameItem& item : storeItem.gameItemList) {
    if (item.gameItemType != RewardType::PiggyBank) continue;
    // Only reads the bank. The numbers are those of the coming grant as long as this runs before
    // UseGameItems, which clears it.
    const auto contents = PiggyBankController::Instance().GetOwnedPiggyBankData(Whole(item));
    counts.blue += SumOf(contents, RewardType::BlueCard);
    counts.purple += SumOf(contents, RewardType::PurpleCard);
    counts.golden += SumOf(contents, RewardType::GoldenCard);
    counts.gem += SumOf(contents, RewardType::Gem);
  }
  return counts;
}

}  // namespace store
