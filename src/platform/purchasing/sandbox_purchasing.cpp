#include "platform/purchasing/sandbox_purchasing.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/time/clock.h"
#include "platform/dialogs/dialogs.h"

namespace platform {
namespace {

// A JSON object from transaction id to product id.
constexpr char kUnfinishedFile[] = "unfinished_purchases.json";
constexpr char kBuyButton[] = "Buy";
constexpr int kCentsPerDollar = 100;

Product ListProduct(const std::string& id) {
  Product product{.id = id, .storeSpecificId = id};
  const std::size_t dot = id.rfind('.');
  if (dot == std::string::npos) return product;

  int cents = 0;
  const char* end = id.data() + id.size();
  if (std::from_chars(id.data() + dot + 1, end, cents).ptr != end || cents <= 0) return product;
  product.availableToPurchase = true;
  product.localizedTitle = id.substr(0, dot);
  product.localizedDescription = "Sandbox product";
  product.localizedPrice = static_cast<double>(cents) / kCentsPerDollar;
  product.localizedPriceString =
      fmt::format("${}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar);
  product.isoCurrencyCode = "USD";
  return product;
}

std::vector<Purchase> ReadUnfinished(const PlayerFolder& folder) {
  std::vector<Purchase> unfinished;
  const std::optional<Bytes> file = folder.Read(kUnfinishedFile);
  if (!file) return unfinished;
  try {
    const auto document = nlohmann::ordered_json::parse(*file);
    for (const auto& [transactionId, productId] : document.items()) {
      unfinished.push_back({ListProduct(productId.get<std::string>()), transactionId});
    }
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("{} is damaged: {}", kUnfinishedFile, error.what());
  }
  return unfinished;
}

DialogRequest Confirmation(const Product& product) {
  return {.name = "PurchaseDialog",
          .title = {"purchase_sandbox_title"},
          .text = {"purchase_sandbox_text", {product.localizedPriceString}},
          .buttons = {{kBuyButton, {"purchase_sandbox_buy"}, DialogButton::Style::Accept},
                      {"Cancel", {"purchase_sandbox_cancel"}, DialogButton::Style::Refuse}},
          .standIn = true};
}

}  // namespace

SandboxPurchasing::SandboxPurchasing(ServiceCalls& calls, const PlayerFolder& folder)
    : calls_(calls), folder_(folder), unfinished_(ReadUnfinished(folder)) {}

void SandboxPurchasing::Initialize(PurchaseListener& listener,
                                   std::vector<std::string> productIds) {
  listener_ = listener;
  calls_.Start(kInitializeCall, [this, ids = std::move(productIds)](const auto& fault) {
    if (!listener_) return;
    if (fault) return listener_->OnInitializeFailed(InitializationFailureReason{fault->code});
    products_.clear();
    std::ranges::transform(ids, std::back_inserter(products_), ListProduct);
    listener_->OnInitialized(*this);
    // A copy, because the listener may confirm them as they come.
    for (const Purchase& purchase : std::vector(unfinished_)) listener_->ProcessPurchase(purchase);
  });
}

const Product* SandboxPurchasing::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products_, id, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

void SandboxPurchasing::InitiatePurchase(const Product& product) {
  calls_.Start(kPurchaseCall, [this, product](const ServiceCalls::Fault& fault) {
    if (fault) return Refuse(product, PurchaseFailureReason{fault->code});
    if (std::ranges::any_of(unfinished_,
                            [&](const Purchase& paid) { return paid.product.id == product.id; })) {
      return Refuse(product, PurchaseFailureReason::ExistingPurchasePending);
    }
    ShowDialog(Confirmation(product), {this, [this, product](const DialogAnswer& answer) {
                                         if (answer.button == kBuyButton) return Charge(product);
                                         Refuse(product, PurchaseFailureReason::UserCancelled);
                                       }});
  });
}

bool SandboxPurchasing::ConfirmPurchase(const std::string& transactionId) {
  if (calls_.StartNow(kConfirmCall)) return false;
  std::vector<Purchase> rest = unfinished_;
  std::erase_if(rest, [&](const Purchase& paid) { return paid.transactionId == transactionId; });
  return Keep(std::move(rest));
}

void SandboxPurchasing::Charge(const Product& product) {
  const Purchase purchase{product,
                          fmt::format("sandbox-{}", engine::Use<engine::Clock>().UtcNow().ticks)};
  std::vector<Purchase> unfinished = unfinished_;
  unfinished.push_back(purchase);
  if (!Keep(std::move(unfinished))) return Refuse(product, PurchaseFailureReason::Unknown);
  if (listener_) listener_->ProcessPurchase(purchase);
}

void SandboxPurchasing::Refuse(const Product& product, PurchaseFailureReason reason) {
  if (listener_) listener_->OnPurchaseFailed(product, reason);
}

bool SandboxPurchasing::Keep(std::vector<Purchase> unfinished) {
  auto document = nlohmann::ordered_json::object();
  for (const Purchase& paid : unfinished) document[paid.transactionId] = paid.product.id;
  const std::string text = document.dump();
  try {
    folder_.Write(kUnfinishedFile, AsBytes(text));
  } catch (const std::system_error& error) {
    engine::Log::Error("Could not write {}: {}", kUnfinishedFile, error.what());
    return false;
  }
  unfinished_ = std::move(unfinished);
  return true;
}

}  // namespace platform
