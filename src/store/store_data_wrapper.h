// The one door through which the screens and the rewards use the store. It indexes the items on
// show, starts every purchase, opens the result panels and keeps the free magic books. What it says
// about cards it inherits. An unknown id or index throws std::out_of_range.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "store/card_views/card_tiles.h"
#include "store/cards/package_item.h"
#include "store/items/store_item.h"

namespace store {

class StoreDataWrapper : public CardTiles {
 public:
  // Once, from the loader, after the store and the cards have been built.
  static void Init();
  // After a cloud download.
  static void ResetSavedValues();
  // From the second city on, starts the legendary package's periods.
  static void BeginPakcageCountDown();

  // Whether real money can be paid yet.
  static bool IsStoreInited();
  // Redraws the buy buttons. The first does all three, once the campus scene has started.
  static void UpdatePrice();
  static void UpdatePiggyBankPrice();
  static void UpdatePackagePrice();
  static void UpdateStorePrice();

  // The index holds the grouped items that were shown at start-up.
  static int GetStoreItemsNum();
  static const std::string& GetStoreItemIDByIndex(int index);
  static int GetGemIndexByGemStoreItemID(const std::string& gemID);
  static const std::string& GetGemStoreItemIDByGemIndex(int gemIndex);
  static const std::vector<StoreItemGroup>& GetStoreItemGroups();

  // Any item, indexed or not.
  static StoreItem& GetStoreItemByID(const std::string& ID);
  static std::string GetStoreItemNameByID(const std::string& ID);
  static std::string GetStoreItemDescByID(const std::string& ID);
  static StoreItem::StoreItemType GetStoreItemTypeByID(const std::string& ID);
  static const std::string& GetStoreItemPriceByID(const std::string& ID);
  static const std::vector<GameItem>& GetStoreItemGameItemListByID(const std::string& ID);
  static engine::Sprite GetStoreItemIconSpriteByID(const std::string& ID);
  static PackageStoreItem& GetPackageStoreItem(PackageType type);
  static PiggyBankStoreItem& GetPiggyBankStoreItem(PiggyBankType type);
  // True unless something in it has a value above 0.
  static bool IsPiggyBankEmpty(PiggyBankType type);

  // The diamonds of a diamond pack, and the money of a coin pack at the present income.
  static double GetGemStoreItemValue(const StoreItem& storeItem);
  static double GetCoinStoreItemValue(const StoreItem& storeItem);

  // Hands out a free copy when there is one.
  static void BuyStoreItemByID(const std::string& ID);
  static void BuyPackage(PackageType type) { BuyStoreItem(GetPackageStoreItem(type)); }
  static void BuyPiggyBank(PiggyBankType type) { BuyStoreItem(GetPiggyBankStoreItem(type)); }
  static void BuyStoreItem(StoreItem& storeItem);
  // Where the item is sold; null without a campus scene.
  static const engine::Node* SellingWindow(const StoreItem& storeItem);
  // See StoreController::UseStoreItem.
  static std::vector<PackageItem> UseStoreItem(const StoreItem& storeItem, bool isAdd,
                                               bool isRefresh);
  // The one handler of a purchase's outcome. Init sets it to open the result panels.
  static engine::Callback<StoreItem&, bool>& OnBuyStoreItemResult();

  static int GetStoreItemFreeNum(const std::string& id);
  static void SetStoreItemFreeNum(const std::string& id, int num);
  static void IncreaseStoreItemFreeNum(const std::string& id);
  static void DecreaseStoreItemFreeNum(const std::string& id);
  static void IncreaseSmallMagicBookFreeNum() { IncreaseStoreItemFreeNum(kSmallBookId); }
  static void IncreaseBigMagicBookFreeNum() { IncreaseStoreItemFreeNum(kBigBookId); }
  static bool HasFreeStoreItem();
  static bool IsStoreItemUserGuideFree(const std::string& ID);

 private:
  static void InitStore();
  static void InitPiggyBank();
  static void InitPackage();

  static void OnBuySuccess(StoreItem& storeItem);
  static void OnBuyFail(StoreItem& storeItem);
  static void OnBuyAdProgress(StoreItem& storeItem) { UpdateUI(storeItem); }
  static void OnBuyResult(StoreItem& storeItem, bool result);
  static void UpdateUI(const StoreItem& storeItem);
};

}  // namespace store
