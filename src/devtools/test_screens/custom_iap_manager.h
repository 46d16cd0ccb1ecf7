// A test screen that buys one consumable product, without the game's store.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "platform/purchasing/purchasing_service.h"

namespace devtools {

class CustomIAPManager : public engine::Component {
 public:
  // A service has one listener, so this should not be the one that the game's store uses.
  explicit CustomIAPManager(platform::PurchasingService& service) : service_(service) {}

  void BuyConsumable();

  void Start() override;

  std::string ProductID = "iap_name_coin0001";
  engine::Handle<engine::Label> Title, Description, Price, Result;

 private:
  // Apart from the component, because both are engine objects.
  struct Listener : platform::PurchaseListener {
    explicit Listener(CustomIAPManager& owner) : screen(owner) {}

    void OnInitialized(platform::PurchasingService& service) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    void ProcessPurchase(const platform::Purchase& purchase) override;
    void OnPurchaseFailed(const platform::Product& product,
                          platform::PurchaseFailureReason reason) override;

    CustomIAPManager& screen;
  };

  platform::PurchasingService& service_;
  Listener listener_{*this};
  bool isInitialized_ = false;
};

}  // namespace devtools
