/*
 * Takes one product from service start-up to a confirmed purchase and shows the outcome in labels.
 * Start begins the initialization, and the listener's callback sets the flag that BuyConsumable
 * waits for and fills in the product texts. A purchase then ends in one of the listener's two
 * purchase callbacks, which write the result.
 */
#include "devtools/test_screens/custom_iap_manager.h"

#include "engine/core/log.h"
#include "engine/text/label.h"

namespace devtools {
using namespace engine;
using platform::Product;

void CustomIAPManager::Start() {
  if (!isInitialized_) service_.Initialize(listener_, {ProductID});
}

void CustomIAPManager::BuyConsumable() {
  if (!isInitialized_) return Log::Info("BuyProductID FAIL. Not initialized.");
  // Looked up afresh for each purchase, so availability is judged at the time of the tap.
  const Product* product = service_.FindProduct(ProductID);
  if (!product || !product->availableToPurchase) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  Log::Info("Purchasing product asychronously: '{0}'", product->id);
  service_.InitiatePurchase(*product);
}

void CustomIAPManager::Listener::OnInitialized(platform::PurchasingService& service) {
  // Set before the lookup: a service that started but does not know the product still counts as
  // initialized, and BuyConsumable then stops at its own product check.
  screen.isInitialized_ = true;
  const Product* product = service.FindProduct(screen.ProductID);
  if (!product) return;
  Log::Info("product Title {}", product->localizedTitle);
  Log::Info("product Description {}", product->localizedDescription);
  Log::Info("product PriceString {}", product->localizedPriceString);
  screen.Title->SetText(product->localizedTitle);
  screen.Description->SetText(product->localizedDescription);
  screen.Price->SetText(product->localizedPriceString);
}

void CustomIAPManager::Listener::OnInitializeFailed(platform::InitializationFailureReason reason) {
  Log::Info("OnInitializeFailed InitializationFailureReason:{}", platform::NameOf(reason));
}

void CustomIAPManager::Listener::ProcessPurchase(const platform::Purchase& purchase) {
  if (purchase.product.id == screen.ProductID) {
    Log::Info("ProcessPurchase: PASS. Product: '{0}'", purchase.product.id);
    screen.Result->SetText("Success");
  } else {
    Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{0}'", purchase.product.id);
    screen.Result->SetText("Fail 1");
  }
  // Both branches come through here, so an unrecognized product is confirmed as well as the
  // expected one.
  screen.service_.ConfirmPurchase(purchase.transactionId);
}

void CustomIAPManager::Listener::OnPurchaseFailed(const Product& product,
                                                  platform::PurchaseFailureReason reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
            product.storeSpecificId, platform::NameOf(reason));
  // Distinct from "Fail 1", which marks a completed purchase of another product.
  screen.Result->SetText("Fail 2");
}

}  // namespace devtools
