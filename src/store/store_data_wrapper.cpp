/*
 * Links the items for sale to the screens that show and sell them. Init builds indexes of pointers
 * to the items StoreController holds, and the lookups return references to those same objects. A
 * purchase starts in BuyStoreItemByID or BuyStoreItem; its outcome arrives in OnBuySuccess or
 * OnBuyFail, from StoreController's events or directly for a free copy, and both pass it to the
 * one callback that Init points at OnBuyResult. Lookups by package or piggy bank type throw until
 * Init has filled their maps. The counts of free copies are cached here and written to the save
 * with every change.
 */
#include "store/store_data_wrapper.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "engine/core/log.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "store/offers/package_panel.h"
#include "store/offers/piggy_bank_panel.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/ports.h"
#include "store/purchase/store_controller.h"
#include "store/screen/store_panel_controller.h"
#include "store/screen/store_sprite_manager.h"
#include "store/show/buy_fail_panel.h"
#include "store/show/buy_success_panel.h"

namespace store {
using namespace engine;
using foundation::GameCanvasManager;
using foundation::GameConfig;
using ItemType = StoreItem::StoreItemType;

namespace {

// The loops over the panels run through these two lists, and their sizes are the numbers of
// entries that InitPackage and InitPiggyBank demand.
constexpr PackageType kPackages[] = {PackageType::newbie, PackageType::legendary};
constexpr PiggyBankType kPiggyBanks[] = {PiggyBankType::yellow, PiggyBankType::purple};
// The ids run against the order of kPiggyBanks, where yellow comes first, so a position in that
// list is not an id.
constexpr int kPurplePiggyId = 0;
constexpr int kYellowPiggyId = 1;
// Only a damaged save holds more.
constexpr int kMostFreeCopies = 999;

// The pointers own nothing. The ids in diamondPackIds are those of the gem packs among shownItems,
// in the same order.
struct Data {
  std::vector<const StoreItem*> shownItems;
  std::vector<std::string> diamondPackIds;
  std::map<PackageType, PackageStoreItem*> packages;
  std::map<PiggyBankType, PiggyBankStoreItem*> piggyBanks;
  // Each is read on first use.
  std::map<std::string, int> freeNums;
  Callback<StoreItem&, bool> onBuyStoreItemResult;
};

Data& TheData() { return State<Data>(); }

std::string FreeNumKey(const std::string& id) { return "freeNum_" + id; }

// Only the first entry of the item's list counts, so the list must not be empty. A wrong type is
// logged and gives 0 instead of throwing.
double FirstValueOf(const StoreItem& item, ItemType expected, std::string_view lookup) {
  if (item.storeItemType == expected) return item.gameItemList.front().value;
  Log::Error("Error: {} Wrong store item type.", lookup);
  return 0;
}

void CloseOffers() {
  for (const auto type : kPackages) PackagePanel::GetInstance(type)->CloseWithoutAnim();
  for (const auto type : kPiggyBanks) PiggyBankPanel::GetInstance(type)->CloseWithoutAnim();
  // That freed the campus, though the store may still be open over it.
  GameCanvasManager::Instance()->SetCameraActivity();
}

}  // namespace

void StoreDataWrapper::Init() {
  // Set before InitStore subscribes to StoreController, so an outcome reported right after that
  // already finds its handler.
  OnBuyStoreItemResult() = {Process(), &OnBuyResult};
  InitStore();
  InitCards();
  InitPiggyBank();
  InitPackage();
}

void StoreDataWrapper::InitStore() {
  Data& data = TheData();
  // Cleared so that another run would not list the items twice.
  data.shownItems.clear();
  data.diamondPackIds.clear();
  for (const StoreItemGroup& group : GetStoreItemGroups()) {
    for (StoreItem* item : group.storeItems) {
      // The status has to be set up before IsHiding is asked, as the answer decides whether the
      // item enters the index. Later changes of status do not alter the index.
      item->InitStatusAndCountdown();
      if (item->IsHiding()) continue;
      data.shownItems.push_back(item);
      // Gem packs get a second numbering. For a book, a gem pack, a coin pack and another gem
      // pack, the last one has store index 3 but gem index 1.
      if (item->storeItemType == ItemType::GemCollection) data.diamondPackIds.push_back(item->id);
    }
  }

  StoreController& controller = StoreController::Instance();
  controller.OnBuyFail.AddUnique(Process(), &OnBuyFail);
  controller.OnBuySuccess.AddUnique(Process(), &OnBuySuccess);
  // Progress does not pass through the result callback; it only redraws the panel concerned.
  controller.OnBuyAdProgress.AddUnique(Process(), &OnBuyAdProgress);
}

// Items with other ids are ignored, and of two items with the same id the later one wins.
void StoreDataWrapper::InitPiggyBank() {
  auto& piggyBanks = TheData().piggyBanks;
  for (PiggyBankStoreItem* item : StoreController::Instance().piggyBankStoreItemList) {
    if (item->GetPiggyBankId() == kPurplePiggyId) piggyBanks[PiggyBankType::purple] = item;
    if (item->GetPiggyBankId() == kYellowPiggyId) piggyBanks[PiggyBankType::yellow] = item;
  }
  // Only two keys can be inserted above, so a size of 2 proves that both were found.
  if (piggyBanks.size() < std::size(kPiggyBanks)) {
    StoreConfig::Fail("the piggy banks 0 and 1 must both be for sale");
  }
}

void StoreDataWrapper::InitPackage() {
  auto& packages = TheData().packages;
  for (PackageStoreItem* item : StoreController::Instance().packageStoreItemList) {
    if (item->id == kNewbiePackageId) packages[PackageType::newbie] = item;
    if (item->id == kLegendaryPackageId) packages[PackageType::legendary] = item;
  }
  if (packages.size() < std::size(kPackages)) {
    StoreConfig::Fail(fmt::format("the packages {} and {} must both be for sale", kNewbiePackageId,
                                  kLegendaryPackageId));
  }
  // Has to come last, since it may look up the legendary package in the map filled above.
  BeginPakcageCountDown();
}

void StoreDataWrapper::ResetSavedValues() {
  ForgetRevealedGroups();
  // The cache would hide the downloaded counts. Once emptied, each count is read from the save
  // again when next asked for.
  TheData().freeNums.clear();
}

void StoreDataWrapper::BeginPakcageCountDown() {
  if (campus::CityChain::HasUnlockCityNum() > 1) {
    GetPackageStoreItem(PackageType::legendary).InitStatusAndCountdown();
  }
}

// Prices

bool StoreDataWrapper::IsStoreInited() { return StoreController::Instance().IsInitialized(); }

void StoreDataWrapper::UpdatePrice() {
  // Only the combined update waits for the game to start. The single ones have no such gate and
  // skip a panel that does not exist.
  if (!GameCanvasManager::IsGameStarted()) return;
  UpdatePiggyBankPrice();
  UpdatePackagePrice();
  UpdateStorePrice();
}

void StoreDataWrapper::UpdatePiggyBankPrice() {
  for (const auto type : kPiggyBanks) {
    if (const auto panel = PiggyBankPanel::GetInstance(type)) panel->UpdatePrice();
  }
}

void StoreDataWrapper::UpdatePackagePrice() {
  for (const auto type : kPackages) {
    if (const auto panel = PackagePanel::GetInstance(type)) panel->UpdatePrice();
  }
}

void StoreDataWrapper::UpdateStorePrice() {
  if (const auto screen = StorePanelController::Instance()) screen->UpdatePrice();
}

// Lookups

int StoreDataWrapper::GetStoreItemsNum() { return static_cast<int>(TheData().shownItems.size()); }

const std::string& StoreDataWrapper::GetStoreItemIDByIndex(int index) {
  // A negative index turns into a huge unsigned number here, so -1 throws just as an index past
  // the end does.
  return TheData().shownItems.at(index)->id;
}

// The inverse of GetGemStoreItemIDByGemIndex. An item that was hidden at start-up has no gem
// index, even if its id is valid.
int StoreDataWrapper::GetGemIndexByGemStoreItemID(const std::string& gemID) {
  const std::vector<std::string>& ids = TheData().diamondPackIds;
  const auto found = std::ranges::find(ids, gemID);
  if (found == ids.end()) throw std::out_of_range(gemID + " is no diamond pack on show");
  return static_cast<int>(found - ids.begin());
}

const std::string& StoreDataWrapper::GetGemStoreItemIDByGemIndex(int gemIndex) {
  return TheData().diamondPackIds.at(gemIndex);
}

const std::vector<StoreItemGroup>& StoreDataWrapper::GetStoreItemGroups() {
  return StoreController::Instance().storeItemGroups;
}

// The lookups by ID below build on this one, so an unknown id throws there too. The reference is
// to the shared item, and a change made through it is seen everywhere.
StoreItem& StoreDataWrapper::GetStoreItemByID(const std::string& ID) {
  return *StoreController::Instance().idStoreItems.at(ID);
}

std::string StoreDataWrapper::GetStoreItemNameByID(const std::string& ID) {
  return GameConfig::GetTranslation(GetStoreItemByID(ID).nameKey);
}

std::string StoreDataWrapper::GetStoreItemDescByID(const std::string& ID) {
  return GameConfig::GetTranslation(GetStoreItemByID(ID).descKey);
}

ItemType StoreDataWrapper::GetStoreItemTypeByID(const std::string& ID) {
  return GetStoreItemByID(ID).storeItemType;
}

const std::string& StoreDataWrapper::GetStoreItemPriceByID(const std::string& ID) {
  return GetStoreItemByID(ID).priceStr;
}

const std::vector<GameItem>& StoreDataWrapper::GetStoreItemGameItemListByID(const std::string& ID) {
  return GetStoreItemByID(ID).gameItemList;
}

Sprite StoreDataWrapper::GetStoreItemIconSpriteByID(const std::string& ID) {
  return StoreSpriteManager::Instance()->GetStoreItemIconSpriteById(ID);
}

PackageStoreItem& StoreDataWrapper::GetPackageStoreItem(PackageType type) {
  return *TheData().packages.at(type);
}

PiggyBankStoreItem& StoreDataWrapper::GetPiggyBankStoreItem(PiggyBankType type) {
  return *TheData().piggyBanks.at(type);
}

bool StoreDataWrapper::IsPiggyBankEmpty(PiggyBankType type) {
  const int id = GetPiggyBankStoreItem(type).GetPiggyBankId();
  // A bank with no entries at all counts as empty, as does one with the values 0 and 0; 0 and 5 do
  // not.
  return std::ranges::none_of(PiggyBankController::Instance().GetOwnedPiggyBankData(id),
                              [](const GameItem& item) { return item.value > 0; });
}

double StoreDataWrapper::GetGemStoreItemValue(const StoreItem& storeItem) {
  return FirstValueOf(storeItem, ItemType::GemCollection, "GetGemStoreItemValue");
}

// The configured value is a multiplier of the shops' total: 30 at a total of 200 gives 6000. A
// wrong type gives 0.
double StoreDataWrapper::GetCoinStoreItemValue(const StoreItem& storeItem) {
  return FirstValueOf(storeItem, ItemType::GoldCollection, "GetCoinStoreItemValue") *
         campus::ShopBase::GetTotalShopsPerMinProfit();
}

// Purchases

void StoreDataWrapper::BuyStoreItemByID(const std::string& ID) {
  StoreItem& item = GetStoreItemByID(ID);
  if (IsStoreItemUserGuideFree(ID)) {
    // The cards are flushed as their show opens. Were the step only marked when it closes, a kill
    // in between would offer the free book again.
    Use<TutorialPort>().StepStore_OnBookGranted();
    return OnBuySuccess(item);
  }
  if (GetStoreItemFreeNum(ID) <= 0) return BuyStoreItem(item);
  // Lowered and saved before the result is announced, so the redraw that Init's handler makes
  // already sees the new count.
  DecreaseStoreItemFreeNum(ID);
  OnBuySuccess(item);
}

// The panel that sells the item, where an ad that pays for it is asked for: a package and a piggy
// bank have one of their own, everything else is in the store screen.
const Node* StoreDataWrapper::SellingWindow(const StoreItem& storeItem) {
  const auto nodeOf = [](const auto& panel) -> const Node* {
    return panel ? &panel->node() : nullptr;
  };
  // Which package or piggy bank it is gets decided by address, not by id. The caller must pass the
  // indexed object itself; a copy would be taken for the legendary package or the purple bank.
  switch (storeItem.storeItemType) {
    case ItemType::Package:
      return nodeOf(PackagePanel::GetInstance(
          &storeItem == &GetPackageStoreItem(PackageType::newbie) ? PackageType::newbie
                                                                  : PackageType::legendary));
    case ItemType::PiggyBank:
      return nodeOf(PiggyBankPanel::GetInstance(
          &storeItem == &GetPiggyBankStoreItem(PiggyBankType::yellow) ? PiggyBankType::yellow
                                                                      : PiggyBankType::purple));
    default:
      return StorePanelController::Instance() ? StorePanelController::Instance()->GetPanel()
                                              : nullptr;
  }
}

void StoreDataWrapper::BuyStoreItem(StoreItem& storeItem) {
  StoreController::Instance().BuyStoreItem(storeItem, SellingWindow(storeItem));
}

std::vector<PackageItem> StoreDataWrapper::UseStoreItem(const StoreItem& storeItem, bool isAdd,
                                                        bool isRefresh) {
  return StoreController::UseStoreItem(storeItem, isAdd, isRefresh);
}

Callback<StoreItem&, bool>& StoreDataWrapper::OnBuyStoreItemResult() {
  return TheData().onBuyStoreItemResult;
}

// Serves paid and free purchases alike, so both get the same panel and redraw.
void StoreDataWrapper::OnBuySuccess(StoreItem& storeItem) {
  Log::Info("Buy ad StoreDataWrapper OnBuySuccess");
  OnBuyStoreItemResult()(storeItem, true);
}

void StoreDataWrapper::OnBuyFail(StoreItem& storeItem) { OnBuyStoreItemResult()(storeItem, false); }

// A failure opens a panel only when the item costs gems; for other kinds of cost nothing is shown
// here. After a success the offers are closed before the redraw.
void StoreDataWrapper::OnBuyResult(StoreItem& storeItem, bool result) {
  if (result) {
    BuySuccessPanel::Instance()->Open(storeItem);
    CloseOffers();
    UpdateUI(storeItem);
  } else if (storeItem.costType == StoreItem::CostType::Gem) {
    BuyFailPanel::Instance()->Open();
  }
}

// Packages count with the rest here: their purchase redraws the store screen, and only a piggy
// bank redraws its own panel.
void StoreDataWrapper::UpdateUI(const StoreItem& storeItem) {
  if (storeItem.storeItemType != ItemType::PiggyBank) {
    return StorePanelController::Instance()->UpdateUI();
  }
  const bool yellow = &storeItem == &GetPiggyBankStoreItem(PiggyBankType::yellow);
  PiggyBankPanel::GetInstance(yellow ? PiggyBankType::yellow : PiggyBankType::purple)->UpdateUI();
}

// Free copies

int StoreDataWrapper::GetStoreItemFreeNum(const std::string& id) {
  // Inserts 0 for an unknown id and tells whether it was new, which separates a count never read
  // from one that is really 0.
  const auto [entry, isNew] = TheData().freeNums.try_emplace(id);
  if (isNew) {
    // A saved -3 becomes 0 and a saved 5000 becomes 999.
    entry->second = std::clamp(foundation::ReadSavedInt(FreeNumKey(id)), 0, kMostFreeCopies);
  }
  return entry->second;
}

// Cache and save change together, so they cannot drift apart. The limit of 999 is applied on
// reading from the save, not here.
void StoreDataWrapper::SetStoreItemFreeNum(const std::string& id, int num) {
  TheData().freeNums[id] = num;
  foundation::UserSaveManager::SetInt(FreeNumKey(id), num);
}

void StoreDataWrapper::IncreaseStoreItemFreeNum(const std::string& id) {
  SetStoreItemFreeNum(id, GetStoreItemFreeNum(id) + 1);
}

// Call it only with a count above 0, as BuyStoreItemByID does; from 0 it would store -1.
void StoreDataWrapper::DecreaseStoreItemFreeNum(const std::string& id) {
  SetStoreItemFreeNum(id, GetStoreItemFreeNum(id) - 1);
}

// Looks only at the index, so copies of an item hidden at start-up do not count.
bool StoreDataWrapper::HasFreeStoreItem() {
  return std::ranges::any_of(TheData().shownItems, [](const StoreItem* item) {
    return GetStoreItemFreeNum(item->id) > 0;
  });
}

// Holds for the small book alone, and only as long as the guide's store step is running.
bool StoreDataWrapper::IsStoreItemUserGuideFree(const std::string& ID) {
  return ID == kSmallBookId && Use<TutorialPort>().StepStore_IsRunning();
}

}  // namespace store
