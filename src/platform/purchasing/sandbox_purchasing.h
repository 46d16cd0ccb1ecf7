// The desktop's store, which charges nothing. It sells every product whose id ends in its price in
// cents ("big_package.1999"), asks in a dialog, and keeps unfinished purchases in the player's
// folder.
#pragma once

#include <string>
#include <vector>

#include "platform/calls/service_calls.h"
#include "platform/files/player_folder.h"
#include "platform/purchasing/purchasing_service.h"

namespace platform {

class SandboxPurchasing : public engine::Object, public PurchasingService {
 public:
  SandboxPurchasing(ServiceCalls& calls, const PlayerFolder& folder);

  void Initialize(PurchaseListener& listener, std::vector<std::string> productIds) override;
  const Product* FindProduct(std::string_view id) const override;
  void InitiatePurchase(const Product& product) override;
  bool ConfirmPurchase(const std::string& transactionId) override;

 private:
  void Charge(const Product& product);
  void Refuse(const Product& product, PurchaseFailureReason reason);
  // False, with nothing changed, when the list could not be written.
  bool Keep(std::vector<Purchase> unfinished);

  ServiceCalls& calls_;
  const PlayerFolder& folder_;
  engine::Handle<PurchaseListener> listener_;
  std::vector<Product> products_;
  std::vector<Purchase> unfinished_;
};

}  // namespace platform
