/*
 * Turns the number of classroom sites shown into scenery levels and hands them to the configs set
 * in the scene. Start takes the number from BuildBtnManager and Load passes it through the parts
 * in turn. The top beach is loaded by both the side beach and the school plane, so it stays in
 * step when one of them is called alone.
 */
#include "campus/scenery/outside_objects_manager.h"

#include <algorithm>
#include <array>

#include "campus/buildings/build_btn_manager.h"
#include "campus/cities/city_chain.h"

namespace campus {
namespace {

constexpr int kLastIsland = 11;

int SceneryLevel(int showLessonNum) {
  // Indexed by the number of sites: 3 sites give level 1, 4 give level 2 and 11 give level 5.
  static constexpr std::array kLevelBySites{0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  // A negative number turns into a huge one here, so the single comparison below sends it to level
  // 0 along with 12 and more.
  const auto sites = static_cast<std::size_t>(showLessonNum);
  return sites < kLevelBySites.size() ? kLevelBySites[sites] : 0;
}

void LoadSizes(const std::vector<engine::Handle<SpriteSizeConfig>>& configs, int showLessonNum) {
  for (SpriteSizeConfig* config : configs) {
    if (config) config->Load(SceneryLevel(showLessonNum));
  }
}

}  // namespace

void OutsideObjectsManager::Load(int showLessonNum) {
  LoadSideBeach(showLessonNum);
  LoadSchoolPlane(showLessonNum);
  LoadCitySide(showLessonNum);
  LoadIsland(showLessonNum);
}

void OutsideObjectsManager::LoadTopBeach(int showLessonNum) {
  if (beachTopConfig) beachTopConfig->Load(SceneryLevel(showLessonNum));
}

void OutsideObjectsManager::LoadSideBeach(int showLessonNum) {
  LoadSizes(beachConfigs, showLessonNum);
  LoadTopBeach(showLessonNum);
}

void OutsideObjectsManager::LoadSchoolPlane(int showLessonNum) {
  LoadSizes(schoolPlaneConfigs, showLessonNum);
  LoadTopBeach(showLessonNum);
}

void OutsideObjectsManager::LoadCitySide(int showLessonNum) {
  if (!citySideConfig) return;
  // There is no early exit, so if two entries list the same number, the later one is loaded last.
  // A number in no list loads nothing.
  for (const citySideLevelConfig& config : citySideLevelConfigs) {
    if (std::ranges::count(config.ShowLessonNumList, showLessonNum) > 0) {
      citySideConfig->Load(config.level);
    }
  }
}

void OutsideObjectsManager::LoadIsland(int showLessonNum) {
  if (!islandConfig || !islandSpriteConfig) return;
  // With 10 cities an island on top loads 11 and one at the bottom 10. With 11 cities the top one
  // would need 12, so it returns below without loading.
  int island = std::min(CityChain::HasUnlockCityNum(), kLastIsland + 1);
  if (type == islandType::onTop) {
    islandPositionConfig->Load(SceneryLevel(showLessonNum));
    ++island;
  }
  if (island < 1 || island > kLastIsland) return;
  islandSpriteConfig->Load(island);
  islandConfig->Load(island);
}

void OutsideObjectsManager::Start() { Load(BuildBtnManager::GetShowLessonNum()); }

}  // namespace campus
