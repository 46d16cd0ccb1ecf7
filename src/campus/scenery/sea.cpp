/*
 * Sets the sea's colours and its level once at start, then feeds the running time to the wave
 * material in each update.
 */
#include "campus/scenery/sea.h"

#include <algorithm>
#include <array>

#include "campus/cities/city_chain.h"
#include "campus/scenery/outside_mananger.h"
#include "engine/time/time.h"

namespace campus {

void SeaColorManager::Start() {
  const int theme = OutsideMananger::CurrentTheme();
  const ColorUnit* chosen = &DefaultColorUnit;
  for (const ColorUnit& unit : ColorUnits) {
    // The search goes on after a match, so the last unit that lists the theme wins.
    if (std::ranges::count(unit.show_city_indexs, theme) > 0) chosen = &unit;
  }
  SeaMat->SetColor(kShallow, chosen->color1);
  SeaMat->SetColor(kDeep, chosen->color2);
}

void SeaManager::Start() {
  // Indexed by the number of cities: 5 to 9 share level 5, 10 gives 6, and a number outside the
  // table gives 0.
  static constexpr std::array kLevelByCity{0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 6};
  const auto city = static_cast<std::size_t>(CityChain::HasUnlockCityNum());
  config->Load(city < kLevelByCity.size() ? kLevelByCity[city] : 0);
}

void ShaderTime::Update() {
  // Tested before the step is added, so the value sent can pass 60 by part of a frame before it
  // restarts.
  if (time_ > kWrapSeconds) time_ = 0;
  time_ += engine::Time::Delta();
  material->SetFloat(kTime, time_);
}

}  // namespace campus
