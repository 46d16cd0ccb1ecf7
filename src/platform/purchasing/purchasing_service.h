// The platform's store, which sells the game's consumable products for real money. A paid purchase
// stays unfinished, and is delivered again at every start, until the game confirms that the player
// has what was paid for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace platform {

struct Product {
  std::string id;
  // The id under which the platform's store lists it.
  std::string storeSpecificId;
  std::string typeName = "Consumable";
  bool availableToPurchase = false;
  std::string localizedTitle = {};
  std::string localizedDescription = {};
  std::string localizedPriceString = {};
  double localizedPrice = 0;
  std::string isoCurrencyCode = {};
};

struct Purchase {
  Product product;
  std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// The enumerator's name; "Other" for any other value.
std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

class PurchasingService;

class PurchaseListener : public engine::Object {
 public:
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(PurchasingService& service) = 0;
};

class PurchasingService {
 public:
  // The names of the requests in ServiceCalls. A failure's code is the value of its reason.
  static constexpr char kInitializeCall[] = "purchasing.initialize";
  static constexpr char kPurchaseCall[] = "purchasing.purchase";
  static constexpr char kConfirmCall[] = "purchasing.confirm";

  virtual ~PurchasingService() = default;

  virtual void Initialize(PurchaseListener& listener, std::vector<std::string> productIds) = 0;
  // Null for an id that was not registered.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  // Consumes the purchase. False when that failed, and it will be delivered again.
  virtual bool ConfirmPurchase(const std::string& transactionId) = 0;
};

}  // namespace platform
