// Fits a scenery to the campus: the ground and its beaches grow with the classroom sites shown, and
// the island is that of the city. Whatever the scenery leaves unset is passed over.
#pragma once

#include <vector>

#include "campus/buildings/building_config.h"
#include "campus/buildings/level_configs.h"

namespace campus {

class OutsideObjectsManager : public engine::Component {
 public:
  enum class islandType { onTop, onBottom };
  struct citySideLevelConfig {
    std::vector<int> ShowLessonNumList;
    int level = 0;
  };

  void Load(int showLessonNum);
  void LoadCurrentLevel() { Load(ShowLessonNum); }
  void LoadTopBeach(int showLessonNum);
  void LoadSideBeach(int showLessonNum);
  void LoadSchoolPlane(int showLessonNum);
  void LoadCitySide(int showLessonNum);
  void LoadIsland(int showLessonNum);

  void Start() override;

  // For previews only.
  int ShowLessonNum = 1;
  // These four have the levels 1 to 5, for up to 3, 5, 7, 9 and 11 sites.
  std::vector<engine::Handle<SpriteSizeConfig>> beachConfigs;
  engine::Handle<TransformPositionConfig> beachTopConfig;
  std::vector<engine::Handle<SpriteSizeConfig>> schoolPlaneConfigs;
  engine::Handle<TransformPositionConfig> islandPositionConfig;
  engine::Handle<BuildingConfig> citySideConfig;
  std::vector<citySideLevelConfig> citySideLevelConfigs;
  // These two go by the city's number, or the next city's for an island on top.
  engine::Handle<BuildingConfig> islandConfig;
  engine::Handle<SpriteChangeConfig> islandSpriteConfig;
  islandType type = islandType::onTop;
};

}  // namespace campus
