// Logs the purchasing service's results, for a scene that wants to watch them. It grants nothing.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "platform/purchasing/purchasing_service.h"

namespace store {

class IAPManager : public engine::Component {
 public:
  void PurchaseSuccess(const platform::Product& product) const {
    engine::Log::Info("Purchase Success, {}", product.id);
  }
  void PurchaseFail(const platform::Product& product,
                    platform::PurchaseFailureReason reason) const {
    engine::Log::Error("Purchase Fail, {}, {}", product.id, platform::NameOf(reason));
  }
};

}  // namespace store
