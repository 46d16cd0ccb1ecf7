// The researches and the levels the player has bought of them with diamonds. A research's meaning
// comes from its place in the list: eleven for the classrooms' lessons, one for the VIP visitor,
// one for the cities, eleven for the classrooms' costs. Their factors are only shown, in the
// research panel; the economy does not read them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace campus {

enum class DiamondUpgradeType {
  customer_move_speed,
  lesson_production_mult,
  portal_speed_mult,
  vip_bonus_mult,
  evolution_bonus_mult,
  lesson_cost_mult,
};

struct DiamondUpgradeConfig {
  DiamondUpgradeType GetDiamondUpgradeType() const;

  std::string id;
  std::string type;
  double max_level = 0;
  double bonus_per_level = 0;
  // Translation keys.
  std::string name;
  std::string des;
  // prices[0][L] is the cost of leaving level L.
  std::vector<std::vector<double>> prices;
};

class DiamondUpgradeData : public engine::Object {
 public:
  DiamondUpgradeData();

  static DiamondUpgradeData& Instance();
  static int DiamondUpgradeConfigNum();
  static engine::Event<>& OnDiamondUpgrade();
  // After a cloud download.
  static void ResetSavedValues();

  int GetCurrentLevel(int index) const { return Levels().at(index); }
  static int GetMinLevel(int /*index*/) { return 0; }
  int GetMaxLevel(int index) const;
  bool IsReachMaxLevel(int index) const { return GetCurrentLevel(index) >= GetMaxLevel(index); }
  // Infinite at the top level.
  double GetCurrentUpgradeCost(int index) const;
  bool IsDiamondEnoughToUpgrade(int index) const;
  void Upgrade(int index);

  const std::string& GetNameKey(int index) const { return DiamondUpgradeConfigs.at(index).name; }
  const std::string& GetDescKey(int index) const { return DiamondUpgradeConfigs.at(index).des; }

  double GetLessonProductionFactor(int lessonIndex) const;
  double GetCityBonusFactor() const;
  double GetLessonCostFactor(int lessonIndex) const;
  int GetVipCarLevel() const;
  static double GetPortalSpeedFactor() { return 1; }
  // The bonus as a whole percentage, such as "25%".
  std::string GetFactorString(int index) const;

  // The diamonds spent on all levels held.
  double GetUpgradedDiamondCount() const;
  void ClearUpgradedDiamond();
  void SaveDiamondUpgradeConfigLevels() const;

  std::vector<DiamondUpgradeConfig> DiamondUpgradeConfigs;

 private:
  std::vector<int>& Levels() const;
  double Bonus(int index) const;
  double ShownBonus(int index) const;

  // Empty until first read.
  mutable std::vector<int> levels_;
};

}  // namespace campus
