// A building that grows in stages. Each level names the parts to show and those to hide.
#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class BuildingConfig : public engine::Component {
 public:
  using Parts = std::vector<engine::Handle<engine::Node>>;
  struct LevelConfig {
    int level = 0;
    Parts ShowList;
    Parts HideList;
  };

  static constexpr int kTopLevel = 18;

  // With `isFadeInOut` the new parts fade in over `fadeOutTime` seconds. A level without an entry
  // changes nothing.
  void Load(int level, bool isFadeInOut = false, bool isSmoke = false, float fadeOutTime = 1);
  void LoadCurrentLevel() { Load(CurrentLevel); }

  // For the scene: turns lists that say what each level changes in the node's children into
  // complete ones for the levels 0 to 18, so that any level can follow any other.
  void Rebuild();
  void RecordAllObjects();
  // The direct children, in order.
  static Parts GetAllObjects(const engine::Node& building);
  void RecordCurrentLevel();

  std::string ID;
  int CurrentLevel = 1;
  Parts AllObjectList;
  std::vector<LevelConfig> levelConfig;

 private:
  engine::Routine FadeInOrOutEnumerator(engine::Handle<engine::Node> part, bool isSmoke,
                                        float fadeInTime);
};

}  // namespace campus
