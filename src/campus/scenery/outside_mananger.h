// Makes the scenery around the campus in the current city's theme.
#pragma once

#include <map>
#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class OutsideMananger : public engine::Component {
 public:
  // The theme, from 0 to 4, of the city at this index, and of the current city.
  static int GetConfigIndex(int currentCityIndex);
  static int CurrentTheme();
  // "OutSide/OutsideX1" for theme 0, and so on.
  static std::string TemplatePath(int theme);

  // The scenery becomes a child of this node, placed at the world's origin.
  void Init();

  void Start() override { Init(); }

  // By TemplatePath.
  std::map<std::string, engine::Template> templates;
};

}  // namespace campus
