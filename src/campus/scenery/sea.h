// The sea: its colours by theme, what floats on it by city, and the clock that moves its waves. The
// colours and the time go into a material, from which the scene draws the water.
#pragma once

#include <string_view>
#include <vector>

#include "campus/buildings/building_config.h"
#include "engine/draw/look.h"

namespace campus {

struct ColorUnit {
  // Shallow and deep water.
  engine::Color color1;
  engine::Color color2;
  std::vector<int> show_city_indexs;
};

class SeaColorManager : public engine::Component {
 public:
  static constexpr std::string_view kShallow = "_DepthGradientShallow";
  static constexpr std::string_view kDeep = "_DepthGradientDeep";

  void Start() override;

  engine::MaterialPtr SeaMat;
  ColorUnit DefaultColorUnit;
  std::vector<ColorUnit> ColorUnits;
};

class SeaManager : public engine::Component {
 public:
  void Start() override;

  // Has the levels 1 to 6.
  engine::Handle<BuildingConfig> config;
};

class ShaderTime : public engine::Component {
 public:
  static constexpr std::string_view kTime = "_ShaderTime";
  // The time starts over after this long, so movements should repeat a whole number of times in it.
  static constexpr float kWrapSeconds = 60;

  void Update() override;

  engine::MaterialPtr material;

 private:
  float time_ = 0;
};

}  // namespace campus
