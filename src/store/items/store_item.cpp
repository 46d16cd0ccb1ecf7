/*
 * Builds the store's items from their records and lets each one alternate between a shown and a
 * hidden period. The status and the time of its last change are kept in the storage controller, so
 * a countdown goes on after a restart. The constructor only resumes a countdown, while
 * InitStatusAndCountdown also begins the first period. From then on ChangeStatus stores the new
 * status and sets a timer, whose timeout calls ChangeStatus again with the opposite status.
 */
#include "store/items/store_item.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/units.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/util/tools.h"
#include "platform/prefs/key_value_store.h"
#include "services/analytics/analytics.h"
#include "services/login/login.h"
#include "services/play_time/game_time_helper.h"
#include "store/store_storage_controller.h"

namespace store {
using engine::Log;

namespace {

// The storage controller must exist before the first item is built, because the constructor
// already reads the status.
StoreStorageController& Storage() { return *StoreStorageController::Instance(); }

StoreItem::CostType StrToCostType(const std::string& text) {
  if (text == "real_money") return StoreItem::CostType::RealMoney;
  if (text == "gem") return StoreItem::CostType::Gem;
  if (text == "ad") return StoreItem::CostType::Ad;
  StoreConfig::Fail("invalid cost type: " + text);
}

// Packs and piggy banks are shown and sold by their first reward.
void RequireFirstReward(const StoreItem& item, std::string_view typeText) {
  // The emptiness test has to come first, as front needs an element.
  if (item.gameItemList.empty() ||
      item.gameItemList.front().gameItemType != GameItem::StrToGameItemType(typeText)) {
    StoreConfig::Fail(fmt::format("the first reward of {} must be {}", item.id, typeText));
  }
}

}  // namespace

// An unknown text throws here, whereas GameItem turns one into Null.
StoreItem::StoreItemType StoreItem::StrToStoreItemType(std::string_view text) {
  if (text == "package") return StoreItemType::Package;
  if (text == "card_collection") return StoreItemType::CardCollection;
  if (text == "gold_collection") return StoreItemType::GoldCollection;
  if (text == "gem_collection") return StoreItemType::GemCollection;
  if (text == "piggy_bank") return StoreItemType::PiggyBank;
  StoreConfig::Fail(fmt::format("invalid store item type: {}", text));
}

std::unique_ptr<StoreItem> StoreItem::Create(const StoreItemConfig& config) {
  switch (StrToStoreItemType(config.store_item_type)) {
    case StoreItemType::Package:
      return std::make_unique<PackageStoreItem>(config);
    case StoreItemType::CardCollection:
      return std::make_unique<CardCollectionStoreItem>(config);
    case StoreItemType::GoldCollection:
      return std::make_unique<GoldCollectionStoreItem>(config);
    case StoreItemType::GemCollection:
      return std::make_unique<GemCollectionStoreItem>(config);
    // Piggy banks leave the switch for the return at the end. A new type without a case of its own
    // would be built as a piggy bank too.
    case StoreItemType::PiggyBank:
      break;
  }
  return std::make_unique<PiggyBankStoreItem>(config);
}

// Members are set up in the order the class declares them, not in the order of this list. The
// price text reads the cost type, so that has to be declared earlier.
StoreItem::StoreItem(const StoreItemConfig& config, std::string_view kindName, int maxQuality)
    : storeItemConfig(config),
      id(config.id),
      storeItemType(StrToStoreItemType(config.store_item_type)),
      nameKey(config.name_key),
      descKey(config.desc_key),
      costType(StrToCostType(config.cost_type)),
      costValue(config.cost_value),
      quality(config.quality),
      displayMin(config.display_min),
      hideMin(config.hide_min),
      priceStr(costType == CostType::Gem ? std::to_string(WholeCost()) : ""),
      gameItemList(GameItem::ListFrom(config.game_item_list)) {
  // Each kind passes its own highest quality, and 0 is the lowest for all.
  if (quality < 0 || quality > maxQuality) {
    StoreConfig::Fail(fmt::format("invalid quality of {}: {}", kindName, quality));
  }
  ResumeCountdown();
}

void StoreItem::InitStatusAndCountdown() {
  Log::Error("{}, InitStatusAndCountdown", id);
  if (HasStatus()) {
    SetChangeStatusTimer();
  } else {
    // Without a stored status the item starts with a shown period.
    ChangeStatus(false);
  }
}

void StoreItem::ChangeStatus(bool hide) {
  // A length of 0 means that the item has no such period. With hideMin at 0 a shown item stays
  // shown when its time is up, and no further timer is set. A negative length passes, as a period
  // without an end.
  if ((hide ? hideMin : displayMin) == 0) return;
  ReportStatusChange(hide);
  // The report above reads the click count, so it is reset only afterwards.
  if (hide) Storage().SetStoreItemClickCount(id, 0);
  Storage().SetStoreItemStatus(id, hide);
  // The time left is worked out from the stored status, so the status must be stored first.
  SetChangeStatusTimer();
  OnStatusChange(*this);
  StoreStatusChange();
}

// The change was reported, so it is stored before the game could be killed: the next start would
// otherwise find the period before it and report the change a second time, or never begin a
// period that began here. On the campus the flush waits for the end of the frame and for coins in
// flight; before it there is nothing to wait for.
void StoreItem::StoreStatusChange() {
  if (const auto hub = foundation::GameCanvasManager::Instance()) {
    hub->FlushSoon();
  } else {
    platform::Prefs().Flush();
  }
}

void StoreItem::SetHideForever() {
  Storage().SetStoreItemHideForever(id);
  // A timer still running would otherwise call ChangeStatus when it ends.
  CancelTimer();
}

// Begins no period of its own. Without a stored status, a timer left from an earlier one is
// cancelled.
void StoreItem::ResumeCountdown() {
  if (HasStatus()) {
    SetChangeStatusTimer();
  } else {
    CancelTimer();
  }
}

bool StoreItem::IsHiding() const { return Storage().IsStoreItemHiding(id); }

std::int64_t StoreItem::GetStatusChangeTimeoutRemainSeconds() const {
  const double minutes = IsHiding() ? hideMin : displayMin;
  if (minutes < 0 || Storage().IsStoreItemHidingForever(id)) return kNoTimeout;
  // A shown period of 2 minutes ends 120000 ms after the last change. When 30500 ms have passed,
  // 89500 ms are left, which gives 89 whole seconds; an end in the past gives 0.
  const std::int64_t end = Storage().GetStoreItemLastChangeStatusTimeStamp(id) +
                           static_cast<std::int64_t>(minutes * engine::kSecondsPerMinute *
                                                     engine::kMillisecondsPerSecond);
  return std::max<std::int64_t>(
      0, (end - foundation::Tools::GetUnixTimeStamp()) / engine::kMillisecondsPerSecond);
}

void StoreItem::AddClickCount() {
  Storage().SetStoreItemClickCount(id, Storage().GetStoreItemClickCount(id) + 1);
}

int StoreItem::GetAdWatchTimes() const { return Storage().GetAdStoreItemAdWatchTimes(id); }

bool StoreItem::IsAdBoughtToday() const {
  // A stored day later than today also counts, so setting the clock back does not allow the ad
  // item again.
  return Storage().GetAdStoreItemLastBuyDay(id) >= services::Login::GetTimeZoneDay();
}

bool StoreItem::HasStatus() const {
  // A negative time stamp stands for an item that has had no period yet.
  return Storage().GetStoreItemLastChangeStatusTimeStamp(id) >= 0;
}

void StoreItem::ReportStatusChange(bool hide) const {
  if (id != kNewbiePackageId && id != kLegendaryPackageId) return;
  auto& event = services::Analytics::CreateEvent(fmt::format(
      "{}_kit_{}", id == kNewbiePackageId ? "novice" : "legendary", hide ? "hide" : "show"));
  // The clicks belong to the shown period that ends now, so only hiding reports them.
  if (hide) event.Record("count", Storage().GetStoreItemClickCount(id));
  event.Send();
}

void StoreItem::CancelTimer() {
  // The shared timer is flagged because dropping this pointer would not stop it for another
  // holder.
  if (lastCustomTimer_) lastCustomTimer_->isCanceled = true;
}

void StoreItem::SetChangeStatusTimer() {
  // At most one timer of an item is left active. Two would switch the status twice. This also
  // holds when the new period has no end and no timer follows.
  CancelTimer();
  const std::int64_t secondsLeft = GetStatusChangeTimeoutRemainSeconds();
  if (secondsLeft == kNoTimeout) return;
  lastCustomTimer_ = std::make_shared<foundation::CustomTimer>();
  lastCustomTimer_->waitForSeconds = secondsLeft;
  // The callback keeps a plain pointer to this item, so the item must exist for as long as the
  // timer can fire.
  lastCustomTimer_->OnTimeout = {this, &StoreItem::OnStatusChangeTimeout};
  services::GameTimeHelper::AddOnceTimer(lastCustomTimer_);
}

void StoreItem::OnStatusChangeTimeout() {
  ChangeStatus(!IsHiding());
  Log::Info("OnStatusChangeTimeout id: {}", id);
}

GoldCollectionStoreItem::GoldCollectionStoreItem(const StoreItemConfig& config)
    : StoreItem(config, "gold collection", 1) {
  // The base constructor has filled the reward list by now, so it can be checked here.
  RequireFirstReward(*this, "income_per_min");
}

GemCollectionStoreItem::GemCollectionStoreItem(const StoreItemConfig& config)
    : StoreItem(config, "gem collection", 5) {
  RequireFirstReward(*this, "gem");
}

PiggyBankStoreItem::PiggyBankStoreItem(const StoreItemConfig& config)
    : StoreItem(config, "piggy bank", 1) {
  // The value of this first reward is the id of the piggy bank.
  RequireFirstReward(*this, "piggy_bank");
}

StoreItemGroup::StoreItemGroup(const StoreItemGroupConfig& config)
    : storeItemType(StoreItem::StrToStoreItemType(config.store_item_type)),
      nameKey(config.name_key) {}

}  // namespace store
