// Dresses the campus's backdrop for the city's theme when the scene starts. A group without a unit
// for the theme takes those of theme 0.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

struct SpriteUnit {
  engine::Sprite sprite;
  std::vector<int> show_city_indexs;
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderer;
};

struct ShadowUnit {
  engine::Color shaodowColor;
  std::vector<int> show_city_indexs;
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderer;
};

class SchoolBackSpriteManager : public engine::Component {
 public:
  void Start() override;

  std::vector<SpriteUnit> SpriteUnits;
  std::vector<ShadowUnit> ShadowUnits;
  std::vector<ShadowUnit> OutsideButtonUnits;
  std::vector<ShadowUnit> Shadow2Units;
};

}  // namespace campus
