// The saved state of the store: purchases, owned cards, the piggy banks' contents and each item's
// status, as one JSON object under "store_storage". Writers change it in memory; the storage
// manager writes it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "foundation/save/storage_controller_base.h"
#include "store/items/game_item.h"

namespace store {

class StoreStorageController : public foundation::StorageControllerBase,
                               public engine::Singleton<StoreStorageController> {
 public:
  static constexpr std::int64_t kNever = -1;

  // Throws std::logic_error while another one exists.
  StoreStorageController();

  // A value of the wrong shape or range is dropped, so that it costs only itself; the text as it
  // was is set aside.
  void LoadStorageDataDict(foundation::Json object) override;

  void AddBoughtStoreItem(const std::string& storeItemId);
  std::vector<std::string> GetBoughtStoreItemIdList() const;
  void AddCostRealMoney(double addMoney);
  double GetCostRealMoney() const;

  // Paid purchases that were granted, until the purchasing service has taken note of that.
  void AddGrantedTransaction(const std::string& transactionId);
  void RemoveGrantedTransaction(const std::string& transactionId);
  bool IsTransactionGranted(const std::string& transactionId) const;

  int GetOwnedCardNum(const std::string& cardId) const;
  // Answers the new count.
  int AddOwnedCardNum(const std::string& cardId, int addCount);

  std::vector<GameItem> GetOwnedPiggyBankData(int piggyBankId) const;
  // Answers the whole contents.
  std::vector<GameItem> AddOwnedPiggyBankData(int piggyBankId,
                                              const std::vector<GameItem>& addGameItems);
  void ClearOwnedPiggyBankData(int piggyBankId);

  bool IsStoreItemHiding(const std::string& storeItemId) const;
  bool IsStoreItemHidingForever(const std::string& storeItemId) const;
  // Both answer the time stamp of the change, in milliseconds on the game clock.
  std::int64_t SetStoreItemStatus(const std::string& storeItemId, bool hide);
  std::int64_t SetStoreItemHideForever(const std::string& storeItemId);
  std::int64_t GetStoreItemLastChangeStatusTimeStamp(const std::string& storeItemId) const;
  void SetStoreItemClickCount(const std::string& storeItemId, int count);
  int GetStoreItemClickCount(const std::string& storeItemId) const;

  void SetAdStoreItemAdWatchTimes(const std::string& storeItemId, int times);
  int GetAdStoreItemAdWatchTimes(const std::string& storeItemId) const;
  // To today's day key.
  void SetAdStoreItemLastBuyDay(const std::string& storeItemId);
  std::int64_t GetAdStoreItemLastBuyDay(const std::string& storeItemId) const;

  // The one writer that also flushes.
  void SetIsOldUserPiggyBankDataGiveBack();
  bool GetIsOldUserPiggyBankDataGiveBack() const;

 private:
  // The values are saved.
  enum class Status { Hidden, Shown, HiddenForever };

  Status StatusOf(const std::string& storeItemId) const;
  std::int64_t SetStatus(const std::string& storeItemId, Status status);
};

}  // namespace store
