// One offer of the store: a price and a list of rewards. It is shown or hidden, and a timed one
// switches between the two by itself. The status lives in the store's storage; StoreController
// owns the items for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundation/util/custom_timer.h"
#include "store/items/game_item.h"
#include "store/items/store_config.h"
#include "store/items/store_item_ids.h"

namespace store {

class StoreItem : public engine::Object {
 public:
  enum class StoreItemType { Package, CardCollection, GoldCollection, GemCollection, PiggyBank };
  enum class CostType { RealMoney, Gem, Ad };

  // The time left of a status that lasts for ever.
  static constexpr std::int64_t kNoTimeout = -1;

  static StoreItemType StrToStoreItemType(std::string_view text);
  // An item of the class that the configuration's type names. Throws a ConfigError.
  static std::unique_ptr<StoreItem> Create(const StoreItemConfig& config);

  // Shows an item that never had a status; otherwise goes on with its period.
  void InitStatusAndCountdown();
  // Does nothing when the period to enter is 0 minutes long.
  void ChangeStatus(bool hide);
  void SetHideForever();
  // Sets the timer to what the game clock leaves of the period, if one has begun.
  void ResumeCountdown();
  bool IsHiding() const;
  // Whether it was ever shown or hidden, and so has a period under way or over.
  bool HasStatus() const;
  bool IsSetDisplayForver() const { return displayMin < 0; }
  std::int64_t GetStatusChangeTimeoutRemainSeconds() const;

  void AddClickCount();
  int GetAdWatchTimes() const;
  bool IsAdBoughtToday() const;
  // The price in diamonds or in ads.
  int WholeCost() const { return static_cast<int>(costValue); }

  const StoreItemConfig storeItemConfig;
  const std::string id;
  const StoreItemType storeItemType;
  const std::string nameKey;
  const std::string descKey;
  const CostType costType;
  const double costValue;
  const int quality;
  const double displayMin;
  const double hideMin;
  // For real money it is empty until the purchasing service has started.
  std::string priceStr;
  const std::vector<GameItem> gameItemList;
  engine::Event<StoreItem&> OnStatusChange;

 protected:
  StoreItem(const StoreItemConfig& config, std::string_view kindName, int maxQuality);

 private:
  void ReportStatusChange(bool hide) const;
  static void StoreStatusChange();
  void CancelTimer();
  void SetChangeStatusTimer();
  void OnStatusChangeTimeout();

  std::shared_ptr<foundation::CustomTimer> lastCustomTimer_;
};

class PackageStoreItem : public StoreItem {
 public:
  explicit PackageStoreItem(const StoreItemConfig& config) : StoreItem(config, "package", 1) {}
};

// A magic book.
class CardCollectionStoreItem : public StoreItem {
 public:
  explicit CardCollectionStoreItem(const StoreItemConfig& config)
      : StoreItem(config, "card collection", 1) {}
};

// A coin pack.
class GoldCollectionStoreItem : public StoreItem {
 public:
  explicit GoldCollectionStoreItem(const StoreItemConfig& config);
};

// A diamond pack.
class GemCollectionStoreItem : public StoreItem {
 public:
  explicit GemCollectionStoreItem(const StoreItemConfig& config);
};

class PiggyBankStoreItem : public StoreItem {
 public:
  explicit PiggyBankStoreItem(const StoreItemConfig& config);

  int GetPiggyBankId() const { return static_cast<int>(gameItemList.front().value); }
};

// The items of one type, in the order the store screen lists them.
struct StoreItemGroup {
  explicit StoreItemGroup(const StoreItemGroupConfig& config);

  StoreItem::StoreItemType storeItemType;
  std::string nameKey;
  std::vector<StoreItem*> storeItems;
};

}  // namespace store
