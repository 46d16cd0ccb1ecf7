// An area's prices and rates, from its record under "generators" in the game data, and the
// formulas that all kinds of area share.
#pragma once

#include <vector>

namespace foundation {
class ConfigValue;
}

namespace campus {

struct RoomConfig {
  // Members that the record lacks stay 0 or empty.
  static RoomConfig FromJson(const foundation::ConfigValue& record);

  // The growth track: its last level, and the price of leaving a level.
  int MaxLevel() const { return static_cast<int>(max_level); }
  double GrowthCost(int level) const;
  // The fee or rate at a level of the growth track, before bonus steps.
  double Output(int level) const;

  // How many bonus steps a level has reached, and the product of their factors.
  int BonusStepsReached(int level) const;
  double BonusProduct(int level) const;

  double build_cost = 0;
  double base_cost = 0;
  double grow_cost = 0;
  double grow_production = 0;
  // Seconds per student in a classroom; seconds between trains at the station.
  double start_speed = 0;
  // A classroom's fee, a gate's or the dormitory's students per minute, a cabin's students.
  double start_sell_price = 0;
  double max_level = 0;
  double max_queue = 0;
  std::vector<double> bonus_level;
  std::vector<double> bonus_parameter;
  // The prices of teachers, beds or cabins.
  std::vector<double> employee_price;
  // The prices of a classroom's efficiency or of the station's speed.
  std::vector<double> salary_price;
  std::vector<double> salary_bonus;
};

}  // namespace campus
