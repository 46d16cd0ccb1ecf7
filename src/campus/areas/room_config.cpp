/*
 * Turns an area's record into numbers and derives prices, output and bonus steps from them.
 * FromJson checks the bonus lists once, and the formulas rely on that check.
 */
#include "campus/areas/room_config.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "foundation/config/config_value.h"

namespace campus {

RoomConfig RoomConfig::FromJson(const foundation::ConfigValue& record) {
  using List = std::vector<double>;
  RoomConfig config{
      .build_cost = record.Get<double>("build_cost"),
      .base_cost = record.Get<double>("base_cost"),
      .grow_cost = record.Get<double>("grow_cost"),
      .grow_production = record.Get<double>("grow_production"),
      .start_speed = record.Get<double>("start_speed"),
      .start_sell_price = record.Get<double>("start_sell_price"),
      .max_level = record.Get<double>("max_level"),
      .max_queue = record.Get<double>("max_queue"),
      .bonus_level = record.Get<List>("bonus_level"),
      .bonus_parameter = record.Get<List>("bonus_parameter"),
      .employee_price = record.Get<List>("employee_price"),
      .salary_price = record.Get<List>("salary_price"),
      .salary_bonus = record.Get<List>("salary_bonus"),
  };
  // BonusProduct takes its count from bonus_level, so a shorter bonus_parameter would be read past
  // its end.
  if (config.bonus_parameter.size() != config.bonus_level.size()) {
    record.Fail("needs one bonus_parameter for each bonus_level");
  }
  return config;
}

// Level 1 costs base_cost itself. With base_cost 100 and grow_cost 0.1, leaving level 3 costs 100
// * 1.1^2 = 121.
double RoomConfig::GrowthCost(int level) const {
  return base_cost * std::pow(1 + grow_cost, level - 1);
}

double RoomConfig::Output(int level) const {
  return start_sell_price * grow_production * (level - 1.0) + start_sell_price;
}

// Counts the entries before the first one above the level, so bonus_level must ascend. With steps
// at 10 and 25, level 9 gives 0, level 10 gives 1 and level 25 gives 2.
int RoomConfig::BonusStepsReached(int level) const {
  const auto next = std::ranges::find_if(bonus_level, [level](double at) { return level < at; });
  return static_cast<int>(next - bonus_level.begin());
}

// Stays 1 until the first step is reached.
double RoomConfig::BonusProduct(int level) const {
  const auto first = bonus_parameter.begin();
  return std::accumulate(first, first + BonusStepsReached(level), 1.0, std::multiplies());
}

}  // namespace campus
