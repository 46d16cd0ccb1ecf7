#include "platform/purchasing/purchasing_service.h"

#include <array>

namespace platform {
namespace {

constexpr std::array kInitializationFailures = {"PurchasingUnavailable", "NoProductsAvailable",
                                                "AppNotKnown"};
constexpr std::array kPurchaseFailures = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

std::string_view NameIn(const auto& names, auto reason) {
  const auto index = static_cast<std::size_t>(reason);
  return index < names.size() ? names[index] : "Other";
}

}  // namespace

std::string_view NameOf(InitializationFailureReason reason) {
  return NameIn(kInitializationFailures, reason);
}

std::string_view NameOf(PurchaseFailureReason reason) { return NameIn(kPurchaseFailures, reason); }

}  // namespace platform
