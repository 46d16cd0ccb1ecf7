// The store's only contact with the purchasing service. It registers the products, starts the
// service until that works, buys by id and turns the answers into three callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/purchasing/purchasing_service.h"

namespace store {

class StoreIAPManager : public platform::PurchaseListener {
 public:
  void Init(std::vector<std::string> productIdList);
  bool IsInitialized() const { return controller_ != nullptr; }
  void BuyProductID(const std::string& productId);
  // For a purchase whose rewards are safely stored. Until this has answered true, the purchase is
  // delivered again at every start.
  bool CompletePurchase(const platform::Purchase& purchase);

  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  void ProcessPurchase(const platform::Purchase& purchase) override;
  void OnPurchaseFailed(const platform::Product& product,
                        platform::PurchaseFailureReason reason) override;
  void OnInitialized(platform::PurchasingService& service) override;

  engine::Callback<const platform::Purchase&> OnBuyProductSuccess;
  // The product's id and the reason.
  engine::Callback<const std::string&, const std::string&> OnBuyProductFail;
  engine::Callback<const platform::PurchasingService&> OnInitializedComplete;

 private:
  platform::PurchasingService* controller_ = nullptr;
  std::vector<std::string> productIdList_;
};

}  // namespace store
