/*
 * Turns store visits and purchase steps into analytics events. Find maps an item to its row in a
 * table, and the row decides the event's name and, through its family, the parameters. Items
 * without a row still send the general events for real money. Success reports expect to run before
 * the wallet or the piggy banks change, because they compute the resulting balance themselves.
 */
#include "store/purchase/store_reports.h"

#include <fmt/core.h>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "campus/wallet/wallet.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "platform/device/device.h"
#include "services/analytics/analytics.h"
#include "store/purchase/store_controller.h"
#include "store/store_storage_controller.h"

namespace store {
using campus::CityChain;
using campus::Wallet;
using foundation::Tools;
using services::Analytics;
using services::AnalyticsEvent;
using enum AnalyticsEvent::ReportPlatform;

namespace {

constexpr std::int64_t kQuickExitMilliseconds = 2999;

// Which parameters an item's events carry.
enum class Family { DiamondPack, BookOrCoins, PiggyBank, Package };

struct Reported {
  std::string_view id;
  // Its events are this followed by "_click", "_success" and "_fail".
  std::string_view stem;
  Family family;
  // Its number in the diamond ledger, "T0G".
  int code;
};

// Stands for all diamond packs. Find chooses it by item type, so it needs no id.
constexpr Reported kDiamondPacks{{}, "gem_iap", Family::DiamondPack, 1};
constexpr Reported kNamedItems[] = {
    {kBigBookId, "big_book_buy", Family::BookOrCoins, 2},
    {kSmallBookId, "small_book_buy", Family::BookOrCoins, 3},
    {kBigCoinPackId, "big_coin_buy", Family::BookOrCoins, 4},
    {kSmallCoinPackId, "small_coin_buy", Family::BookOrCoins, 5},
    {kLegendaryPackageId, "legendary_kit_iap", Family::Package, 6},
    {kNewbiePackageId, "novice_kit_iap", Family::Package, 7},
    {kBigPiggyBankId, "big_bank_iap", Family::PiggyBank, 8},
    {kSmallPiggyBankId, "small_bank_iap", Family::PiggyBank, 9},
};

// Null for an item without events of its own.
const Reported* Find(const StoreItem& item) {
  // The type is tested first, so the table is searched only for items that are not diamond packs.
  if (item.storeItemType == StoreItem::StoreItemType::GemCollection) return &kDiamondPacks;
  for (const Reported& reported : kNamedItems) {
    if (reported.id == item.id) return &reported;
  }
  return nullptr;
}

// Packs two counts into one number: 2 cities and 7 shops give 207. The two can be told apart only
// while the shop count stays below 100.
int Progress() { return CityChain::HasUnlockCityNum() * 100 + campus::ShopBase::HasUnlockNum(); }
int GemCount(const StoreItem& item) { return StoreController::GetGemCount(item.gameItemList); }

// The stem "gem_iap" and the step "click" make "gem_iap_click". The caller adds parameters to the
// returned event and must call Send itself.
AnalyticsEvent& StepEvent(const Reported& reported, std::string_view step) {
  return Analytics::CreateEvent(fmt::format("{}_{}", reported.stem, step));
}

AnalyticsEvent& RawEvent(std::string_view name) {
  return Analytics::CreateRawEvent(name)
      .Record("U", platform::ThisDevice().DeviceId())
      .Record("M", CityChain::HasUnlockCityNum());
}

// Adds the visit's source and the progress to what RawEvent records, so these events carry "U" and
// "M" too.
AnalyticsEvent& VisitEvent(std::string_view name, const std::string& source) {
  return RawEvent(name).Record("F", 1).Record("G", Progress()).Record("S", source);
}

void ReportDiamondLedger(const Reported& reported, int diamonds, bool spent) {
  RawEvent("T0G")
      .Record("G", Progress())
      .Record("E", reported.code)
      .Record("I", 2)
      .Record("C", diamonds)
      .Record("A", Wallet::Diamond() + (spent ? -diamonds : diamonds))
      .Record("O", spent ? 1 : 0)
      .Send(UPTrace);
}

void ReportBookOrCoinsBought(const Reported& reported, const StoreItem& item) {
  StepEvent(reported, "success")
      .Record("store_id", item.id)
      .Record("progress", Progress())
      .Record("cost", StoreStorageController::Instance()->GetCostRealMoney())
      .Send();
  // This family is entered in the ledger as diamonds spent, with the item's price as the amount.
  ReportDiamondLedger(reported, item.WholeCost(), true);
}

void ReportPaid(const Reported& reported, const StoreItem& item,
                const platform::Purchase& purchase) {
  const StoreStorageController& storage = *StoreStorageController::Instance();
  // The item's own diamonds; for a piggy bank the contents replace this number below.
  int diamonds = GemCount(item);
  AnalyticsEvent& event = StepEvent(reported, "success")
                              .Record("store_id", item.id)
                              .Record("transaction_id", purchase.transactionId);
  if (reported.family == Family::DiamondPack) event.Record("gem_c", diamonds);
  event.Record("progress", Progress())
      .Record("count", storage.GetBoughtStoreItemIdList().size())
      .Record("cost", storage.GetCostRealMoney());
  if (reported.family == Family::PiggyBank) {
    // Must run while the bank is still full, since granting its contents clears it.
    const auto held = StoreController::GetPiggyBankCardData(item);
    event.Record("card_b", held.blue).Record("card_p", held.purple).Record("card_y", held.golden);
    event.Record("gem", held.gem);
    // The ledger below should show what the buyer receives, which for a piggy bank is the diamonds
    // it holds.
    diamonds = held.gem;
  }
  event.Send();
  ReportDiamondLedger(reported, diamonds, false);
}

void ReportRevenue(const platform::Product& product) {
  Analytics::CreateRawEvent("af_purchase")
      .Record("af_content_id", product.id)
      .Record("af_content_type", product.typeName)
      .Record("af_revenue", foundation::FormatGeneral(product.localizedPrice))
      .Record("af_currency", product.isoCurrencyCode)
      .Send(AppsFlyer);
}

}  // namespace

// Source and time are kept for the later events: the purchase events repeat the source, and the
// exit report measures the stay from this moment.
void StoreReports::ReportEnterStore(std::string source) {
  lastEnterStoreSource_ = std::move(source);
  lastEnterStoreTimestamp_ = Tools::GetNowTimeLong();
  VisitEvent("T0C", lastEnterStoreSource_).Send(UPTrace);
}

void StoreReports::ReportExitStoreWithoutAnyAction() const {
  // The digits subtract to milliseconds only within one minute of the clock.
  const std::int64_t stay = Tools::GetNowTimeLong() - lastEnterStoreTimestamp_;
  // The limit is inclusive: 2999 is still reported, 3000 is not.
  if (stay > kQuickExitMilliseconds) return;
  // Whole seconds, rounded down: a stay of 2999 is sent as 2, one of 999 as 0.
  VisitEvent("T0C1", lastEnterStoreSource_).Record("T", stay / 1000).Send(UPTrace);
}

void StoreReports::ReportOnBuy(const StoreItem& storeItem) const {
  if (const Reported* reported = Find(storeItem)) {
    AnalyticsEvent& event = StepEvent(*reported, "click");
    // Diamond packs add their diamond count, books, coins and piggy banks the progress, and
    // packages nothing.
    if (reported->family == Family::DiamondPack) {
      event.Record("gem_c", GemCount(storeItem));
    } else if (reported->family != Family::Package) {
      event.Record("progress", Progress());
    }
    event.Send();
  }
  // Outside the table lookup, so an item without a row sends this too when it costs real money.
  if (storeItem.costType == StoreItem::CostType::RealMoney) {
    VisitEvent("T0D", lastEnterStoreSource_).Record("I", storeItem.id).Send(UPTrace);
  }
}

void StoreReports::ReportOnBuySuccess(const StoreItem& storeItem,
                                      const platform::Purchase* purchase) const {
  const Reported* reported = Find(storeItem);
  if (purchase) ReportRevenue(purchase->product);
  // Books and coins are reported with or without a purchase. The other families send their success
  // event only for real money, because it needs the transaction id.
  if (reported && reported->family == Family::BookOrCoins) {
    ReportBookOrCoinsBought(*reported, storeItem);
  } else if (reported && purchase) {
    ReportPaid(*reported, storeItem, *purchase);
  }
  // What follows describes a real-money transaction, so diamond and ad purchases end here.
  if (!purchase) return;
  // The balances in this event are those before the rewards, as nothing has been granted yet.
  VisitEvent("T0E", lastEnterStoreSource_)
      .Record("I", storeItem.id)
      .Record("T", purchase->transactionId)
      .Record("L", 0)
      .Record("V", 0)
      .Record("A", foundation::FormatGeneral(Wallet::Money()))
      .Record("B", static_cast<std::int64_t>(Wallet::Diamond()))
      .Record("C", Progress())
      .Record("D", CityChain::HasUnlockCityNum())
      .Send(UPTrace);
}

void StoreReports::ReportOnBuyFail(const StoreItem& storeItem, const std::string& reason) {
  const Reported* reported = Find(storeItem);
  if (!reported) return;
  AnalyticsEvent& event = StepEvent(*reported, "fail").Record("store_id", storeItem.id);
  if (reported->family == Family::DiamondPack) event.Record("gem_c", GemCount(storeItem));
  // Books and coins fail without a stated reason; the other three families pass it on.
  if (reported->family != Family::BookOrCoins) event.Record("reason", reason);
  event.Send();
}

}  // namespace store
