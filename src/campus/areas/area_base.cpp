#include "campus/areas/area_base.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "campus/areas/area_registry.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/core/state.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"

namespace campus {

using foundation::Json;

namespace {

// A member that is missing reads as the track's first level.
int ReadLevel(const Json& saved, const char* member, int first, int last) {
  const double level = saved.value(member, static_cast<double>(first));
  return static_cast<int>(std::clamp<double>(level, first, std::max(first, last)));
}

RoomStatus ReadStatus(const Json& saved, const RoomStatus& top) {
  if (!saved.is_object()) throw std::invalid_argument("an area's status is an object");
  const RoomStatus first;
  return {
      .item_1_level = ReadLevel(saved, "item_1_level", first.item_1_level, top.item_1_level),
      .item_2_level = ReadLevel(saved, "item_2_level", first.item_2_level, top.item_2_level),
      .item_3_level = ReadLevel(saved, "item_3_level", first.item_3_level, top.item_3_level),
      .is_unlocked = saved.value("is_unlocked", first.is_unlocked),
  };
}

// Classrooms and gates are built in order from a first one that is always there, and the buttons
// offer the next by counting. One whose saved status was lost could never be built again.
template <class Area>
void CloseGaps(const std::vector<Area*>& row) {
  bool laterIsBuilt = false;
  for (Area* area : std::views::reverse(row)) {
    area->status.is_unlocked |= laterIsBuilt || area == row.front();
    laterIsBuilt = area->status.is_unlocked;
  }
}

}  // namespace

AreaBase::AreaBase(std::string id) : id_(std::move(id)) { InitConfig(); }

const std::vector<std::unique_ptr<AreaBase>>& AreaBase::AreaList() {
  return engine::State<AreaRegistry>().all;
}

void AreaBase::SaveAllStatusToLocal() {
  for (const auto& area : AreaList()) area->SaveStatus();
}

void AreaBase::LoadAllStatusFromLocal() {
  for (const auto& area : AreaList()) area->LoadStatus();
  CloseGaps(ShopBase::ShopList());
  CloseGaps(Portal::PortalList());
}

void AreaBase::InitConfig() { config = RoomConfig::FromJson(ConfigRecord()); }

foundation::ConfigValue AreaBase::ConfigRecord() const {
  return foundation::GameConfig::GameData()["generators"][id_];
}

void AreaBase::LoadStatus() {
  const bool isRead = foundation::ReadSavedJson(
      StatusKey(), [this](const Json& saved) { status = ReadStatus(saved, TopStatus()); });
  // What a new game has: after a download, whatever is on the device belongs to the game replaced.
  if (!isRead) status = {};
}

void AreaBase::SaveStatus() const {
  const Json saved{{"item_1_level", status.item_1_level},
                   {"item_2_level", status.item_2_level},
                   {"item_3_level", status.item_3_level},
                   {"is_unlocked", status.is_unlocked}};
  foundation::UserSaveManager::SetString(StatusKey(), saved.dump());
}

double AreaBase::ListPrice(const std::vector<double>& prices, int index) {
  return index < std::ssize(prices) ? prices.at(index) : std::numeric_limits<double>::infinity();
}

double AreaBase::GrowthPrice(int level) const {
  return level < config.MaxLevel() ? config.GrowthCost(level)
                                   : std::numeric_limits<double>::infinity();
}

bool AreaBase::BuyLevel(double price, int& level, const engine::Event<>& upgraded) {
  if (!Wallet::CostMoney(price)) return false;
  ++level;
  upgraded();
  return true;
}

}  // namespace campus
