// The analytics of store visits and of each step of a purchase. StoreController inherits them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/purchasing/purchasing_service.h"
#include "store/items/store_item.h"

namespace store {

class StoreReports {
 public:
  // "0" the coin counter, "1" the diamond counter, "2" the store button, "3" a package, "4" the
  // piggy banks.
  void ReportEnterStore(std::string source);
  // Sent only for a visit of under three seconds.
  void ReportExitStoreWithoutAnyAction() const;

 protected:
  void ReportOnBuy(const StoreItem& storeItem) const;
  // Before the rewards are granted. Only real money has a `purchase`.
  void ReportOnBuySuccess(const StoreItem& storeItem, const platform::Purchase* purchase) const;
  static void ReportOnBuyFail(const StoreItem& storeItem, const std::string& reason);

 private:
  std::string lastEnterStoreSource_;
  // In the digits of Tools::GetNowTimeLong.
  std::int64_t lastEnterStoreTimestamp_ = 0;
};

}  // namespace store
