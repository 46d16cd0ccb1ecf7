/*
 * Stands between the store and the purchasing service: Init registers the products, OnInitialized
 * keeps the service pointer that buying and completing need, and the service's answers go out
 * through the callbacks. A failed start is tried again by timer until one succeeds.
 */
#include "store/purchase/store_iap_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "services/play_time/game_time_helper.h"

namespace store {
using engine::Log;

namespace {

constexpr int kRetrySeconds = 5;

}  // namespace

void StoreIAPManager::Init(std::vector<std::string> productIdList) {
  productIdList_ = std::move(productIdList);
  engine::Use<platform::PurchasingService>().Initialize(*this, productIdList_);
}

// A purchase that cannot start is answered through OnBuyProductFail before this returns, so the
// caller gets its failure the same way as from the service.
void StoreIAPManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    OnBuyProductFail(productId, "IAPManagerNotInitialized");
    Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  const platform::Product* product = controller_->FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    OnBuyProductFail(productId, "ProductUnavailable");
    return;
  }
  Log::Info("Purchasing product asychronously: '{}'", product->id);
  controller_->InitiatePurchase(*product);
}

bool StoreIAPManager::CompletePurchase(const platform::Purchase& purchase) {
  // Needs the pointer set by OnInitialized; there is no check here.
  return controller_->ConfirmPurchase(purchase.transactionId);
}

void StoreIAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  Log::Error("OnInitializeFailed InitializationFailureReason:{}", platform::NameOf(reason));
  auto retry = std::make_shared<foundation::CustomTimer>();
  retry->waitForSeconds = kRetrySeconds;
  // Each failure sets one new timer, so attempts continue every 5 seconds or so without a limit.
  // The stored list is passed by value, so Init can move its parameter back into the member.
  retry->OnTimeout = {this, [this] { Init(productIdList_); }};
  services::GameTimeHelper::AddOnceTimer(std::move(retry));
}

void StoreIAPManager::ProcessPurchase(const platform::Purchase& purchase) {
  Log::Info("ProcessPurchase: PASS. Product: '{}'", purchase.product.id);
  OnBuyProductSuccess(purchase);
}

void StoreIAPManager::OnPurchaseFailed(const platform::Product& product,
                                       platform::PurchaseFailureReason reason) {
  const std::string name(platform::NameOf(reason));
  OnBuyProductFail(product.id, name);
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
            product.storeSpecificId, name);
}

void StoreIAPManager::OnInitialized(platform::PurchasingService& service) {
  Log::Info("OnInitialized: PASS 1");
  // Set before the callback, so that IsInitialized already answers true inside it.
  controller_ = &service;
  OnInitializedComplete(service);
}

}  // namespace store
