/*
 * Shows the building sites that the city offers and clears the trees to match. Both Set() methods
 * take their count from GetShowLessonNum().
 */
#include "campus/buildings/build_btn_manager.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "engine/scene/node.h"

namespace campus {

int BuildBtnManager::GetShowLessonNum() {
  return std::max(CityChain::ClassroomSitesOf(CityChain::HasUnlockCityNum() - 1),
                  ShopBase::HasUnlockNum());
}

void BuildBtnManager::Set() {
  // Loading comes first, because it may show sites that are already built on, which the loop then
  // hides.
  config->Load(GetShowLessonNum());
  // Classrooms are built in order, and the first has no site.
  const int builtOn = std::max(ShopBase::HasUnlockNum() - 1, 0);
  for (const auto& site : config->AllObjectList | std::views::take(builtOn)) site->SetActive(false);
}

void BuildBtnTreesManager::Set() {
  // Rounds the sites up to a level the trees have: 4 sites load level 5. Counts beyond the table
  // load 0.
  static constexpr std::array kLevelBySites{0, 3, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11};
  const auto sites = static_cast<std::size_t>(BuildBtnManager::GetShowLessonNum());
  config->Load(sites < kLevelBySites.size() ? kLevelBySites[sites] : 0);
}

}  // namespace campus
