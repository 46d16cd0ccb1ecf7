// Owns the store's items, takes the payment for one (real money, diamonds or watched ads) and
// grants rewards. It tells the outcome of a purchase through its events; StoreDataWrapper answers
// with the result panels, which ask for the grant.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/fwd.h"
#include "engine/time/routine.h"
#include "store/cards/package_item.h"
#include "store/items/store_item.h"
#include "store/purchase/store_iap_manager.h"
#include "store/purchase/store_reports.h"

namespace store {

class StoreController : public engine::Object, public StoreReports {
 public:
  struct PiggyBankCounts {
    int blue = 0;
    int purple = 0;
    int golden = 0;
    int gem = 0;
  };

  static StoreController& Instance();

  // Once, from the loader. Throws a ConfigError.
  void InitConfig(const foundation::Json& config);
  // Whether real money can be paid yet.
  bool IsInitialized() const { return storeIAPManager_.IsInitialized(); }

  // `window` is the panel that sells it. An ad asked for there stands only while it is open.
  void BuyStoreItem(StoreItem& storeItem, const engine::Node* window);

  // Answers what was granted. Cards are always drawn. `isAdd` credits coins and diamonds and holds
  // their counters still, `isRefresh` lets the counters show the balance.
  static std::vector<PackageItem> UseStoreItem(const StoreItem& storeItem, bool isAdd,
                                               bool isRefresh);
  static std::vector<PackageItem> UseGameItems(const std::vector<GameItem>& gameItems, bool isAdd,
                                               bool isRefresh);
  static int GetGemCount(const std::vector<GameItem>& gameItemList);
  // What the piggy banks that the item sells hold now.
  static PiggyBankCounts GetPiggyBankCardData(const StoreItem& storeItem);

  engine::Event<StoreItem&> OnBuySuccess;
  engine::Event<StoreItem&> OnBuyFail;
  // One more ad was watched, but not the last.
  engine::Event<StoreItem&> OnBuyAdProgress;

  StoreConfig storeConfig;
  std::vector<std::unique_ptr<StoreItem>> storeItems;
  std::map<std::string, StoreItem*> idStoreItems;
  std::vector<PackageStoreItem*> packageStoreItemList;
  std::vector<PiggyBankStoreItem*> piggyBankStoreItemList;
  std::vector<StoreItemGroup> storeItemGroups;

 private:
  void AddGroup(const StoreItemGroupConfig& config);
  void AddItem(const StoreItemConfig& config);
  void StartPurchasing();
  void ResumeCountdowns();
  StoreItem* FindItem(const std::string& id) const;

  void BuyWithDiamonds(StoreItem& storeItem);
  void BuyWithAd(StoreItem& storeItem, const engine::Node* window);
  void RewardDidGivenCallback();

  void OnIAPManagerInitializedComplete(const platform::PurchasingService& service);
  void OnIAPBuyProductSuccess(const platform::Purchase& purchase);
  void OnIAPBuyProductFail(const std::string& id, const std::string& reason);
  engine::Routine DeliverPaidPurchases();
  void Deliver(const platform::Purchase& purchase);

  void OnBuySuccessInternalCallback(StoreItem& storeItem, const platform::Purchase* purchase);
  void OnBuyFailInternalCallback(StoreItem& storeItem, const std::string& reason);

  StoreIAPManager storeIAPManager_;
  StoreItem* lastAdBuyStoreItem_ = nullptr;
  std::deque<platform::Purchase> paidPurchases_;
  engine::RoutineHandle delivery_;
};

}  // namespace store
