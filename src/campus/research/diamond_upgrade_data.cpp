/*
 * Reads the researches from the game config, keeps the level held of each and turns levels into
 * prices and bonuses. Levels are loaded from the save on first use and cached in levels_, which
 * every getter goes through; Upgrade pays, raises the cached level, saves and then raises the
 * event. An index means the same place in the config list, the cached levels and the save keys, so
 * reordering the config would hand saved levels to other researches.
 */
#include "campus/research/diamond_upgrade_data.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <string_view>

#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/core/state.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/text/number_format.h"
#include "services/analytics/analytics.h"

namespace campus {

using namespace engine;

namespace {

// Places in the list.
constexpr int kVipResearch = 11;
constexpr int kCityResearch = 12;
// Classroom 0 has its cost research at 13 and classroom 10 at 23.
constexpr int kFirstCostResearch = 13;
constexpr int kLastCostResearch = 23;

// In the order of DiamondUpgradeType.
constexpr std::array<std::string_view, 6> kTypeNames{
    "customer_move_speed", "lesson_production_mult", "portal_speed_mult",
    "vip_bonus_mult",      "evolution_bonus_mult",   "lesson_cost_mult"};

// Held apart from the data, so that subscribing does not need the config to be read.
struct ResearchEvents {
  Event<> upgrade;
};

std::string LevelKey(int index) { return fmt::format("DiamondUpgradeConfigLevel{}", index); }

// Only the first row of prices is checked, as it is the only one used. The check for an empty
// table has to come before front().
DiamondUpgradeConfig ReadResearch(const foundation::ConfigValue& record) {
  DiamondUpgradeConfig research{
      .id = record.Get<std::string>("id"),
      .type = record.Get<std::string>("type"),
      .max_level = record["max_level"].As<double>(),
      .bonus_per_level = record.Get<double>("bonus_per_level"),
      .name = record["name"].As<std::string>(),
      .des = record["des"].As<std::string>(),
      .prices = record["prices"].As<std::vector<std::vector<double>>>(),
  };
  const int levels = static_cast<int>(research.max_level);
  if (levels < 0 || research.prices.empty() || std::ssize(research.prices.front()) < levels) {
    record["prices"].Fail("needs a price for every level");
  }
  return research;
}

}  // namespace

// The position of the name is cast to the enum, so kTypeNames and DiamondUpgradeType must change
// together. An unknown name is logged and treated as lesson_production_mult.
DiamondUpgradeType DiamondUpgradeConfig::GetDiamondUpgradeType() const {
  const auto* found = std::ranges::find(kTypeNames, type);
  if (found != kTypeNames.end()) return static_cast<DiamondUpgradeType>(found - kTypeNames.begin());
  Log::Error("DiamondUpgradeType error, id:{}", id);
  return DiamondUpgradeType::lesson_production_mult;
}

DiamondUpgradeData::DiamondUpgradeData() {
  for (const auto& record : foundation::GameConfig::GameData()["researches"].Items()) {
    DiamondUpgradeConfigs.push_back(ReadResearch(record));
  }
}

DiamondUpgradeData& DiamondUpgradeData::Instance() { return State<DiamondUpgradeData>(); }

int DiamondUpgradeData::DiamondUpgradeConfigNum() {
  return static_cast<int>(Instance().DiamondUpgradeConfigs.size());
}

Event<>& DiamondUpgradeData::OnDiamondUpgrade() { return State<ResearchEvents>().upgrade; }

// Emptying the cache makes the next read load the levels from the save again.
void DiamondUpgradeData::ResetSavedValues() { Instance().levels_.clear(); }

// Const getters call this, hence the mutable cache. GetMaxLevel looks at the config alone; calling
// GetCurrentLevel while filling would recurse.
std::vector<int>& DiamondUpgradeData::Levels() const {
  if (levels_.empty()) {
    for (int index = 0; index < std::ssize(DiamondUpgradeConfigs); ++index) {
      const int saved = foundation::ReadSavedInt(LevelKey(index));
      // A saved level beyond the config's range is pulled back: 12 with a maximum of 10 becomes
      // 10.
      levels_.push_back(std::clamp(saved, GetMinLevel(index), GetMaxLevel(index)));
    }
  }
  return levels_;
}

void DiamondUpgradeData::SaveDiamondUpgradeConfigLevels() const {
  for (int index = 0; index < std::ssize(DiamondUpgradeConfigs); ++index) {
    foundation::UserSaveManager::SetInt(LevelKey(index), GetCurrentLevel(index));
  }
}

int DiamondUpgradeData::GetMaxLevel(int index) const {
  return static_cast<int>(DiamondUpgradeConfigs.at(index).max_level);
}

// With prices 10, 20 and 40, level 1 costs 20 to leave. The top level is tested first because the
// config need not hold a price for leaving it.
double DiamondUpgradeData::GetCurrentUpgradeCost(int index) const {
  if (IsReachMaxLevel(index)) return std::numeric_limits<double>::infinity();
  return DiamondUpgradeConfigs.at(index).prices.front().at(GetCurrentLevel(index));
}

bool DiamondUpgradeData::IsDiamondEnoughToUpgrade(int index) const {
  return Wallet::Diamond() >= GetCurrentUpgradeCost(index);
}

// The click is reported before the payment, so refused purchases are counted too. Nothing here
// tests for the top level; the price asked is then infinite.
void DiamondUpgradeData::Upgrade(int index) {
  services::Analytics::CreateEvent("ui_research_upgrade_click")
      .Record("i", DiamondUpgradeConfigs.at(index).id)
      .Send();
  if (!Wallet::CostDiamond(GetCurrentUpgradeCost(index))) return;
  ++Levels().at(index);
  SaveDiamondUpgradeConfigLevels();
  // Raised last, so listeners see the new level already saved.
  OnDiamondUpgrade()();
}

double DiamondUpgradeData::Bonus(int index) const {
  return DiamondUpgradeConfigs.at(index).bonus_per_level * GetCurrentLevel(index);
}

// An index outside the list is clamped to its nearest end, and only one that is too large is
// logged.
double DiamondUpgradeData::GetLessonProductionFactor(int lessonIndex) const {
  const int count = DiamondUpgradeConfigNum();
  if (lessonIndex >= count) Log::Error("GetLessonProductionFactor index out of range");
  return 1 + Bonus(std::max(std::min(lessonIndex, count - 1), 0));
}

double DiamondUpgradeData::GetCityBonusFactor() const { return 1 + Bonus(kCityResearch); }

// A reduction, unlike the other factors: level 4 at 0.05 per level gives 1 - 0.2 = 0.8.
double DiamondUpgradeData::GetLessonCostFactor(int lessonIndex) const {
  return 1 - Bonus(kFirstCostResearch + lessonIndex);
}

int DiamondUpgradeData::GetVipCarLevel() const { return GetCurrentLevel(kVipResearch); }

// Takes the 1 back out of each factor, so a cost factor of 0.8 shows as 0.2, a positive number.
// Places beyond the known researches show 0.
double DiamondUpgradeData::ShownBonus(int index) const {
  if (index < 0 || index > kLastCostResearch) return 0;
  if (index < kVipResearch) return GetLessonProductionFactor(index) - 1;
  if (index == kVipResearch) return Bonus(index);
  if (index == kCityResearch) return GetCityBonusFactor() - 1;
  return 1 - GetLessonCostFactor(index - kFirstCostResearch);
}

std::string DiamondUpgradeData::GetFactorString(int index) const {
  return foundation::FormatNumber(ShownBonus(index) * 100, "0") + "%";
}

// Level L has cost the first L prices: at level 2 of 10, 20 and 40 the sum is 30. It follows the
// present config, whatever was paid at the time.
double DiamondUpgradeData::GetUpgradedDiamondCount() const {
  double spent = 0;
  for (int index = 0; index < std::ssize(DiamondUpgradeConfigs); ++index) {
    const auto firstPrice = DiamondUpgradeConfigs[index].prices.front().begin();
    spent = std::accumulate(firstPrice, firstPrice + GetCurrentLevel(index), spent);
  }
  return spent;
}

// Sets the levels to 0 and saves them; it gives no diamonds back, so a caller wanting the sum must
// ask GetUpgradedDiamondCount first.
void DiamondUpgradeData::ClearUpgradedDiamond() {
  levels_.assign(DiamondUpgradeConfigs.size(), 0);
  SaveDiamondUpgradeConfigLevels();
}

}  // namespace campus
