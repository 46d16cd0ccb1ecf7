/*
 * Adds endless snow to the weather layer if the latest unlocked city has the winter theme, and
 * otherwise leaves the scene without a snow node. The particle system and the component that
 * controls it sit on one node.
 */
#include "scenes/common/snowfall.h"

#include "campus/cities/city_chain.h"
#include "engine/particles/particle_system.h"
#include "foundation/widgets/canvas_snow_setting.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using namespace engine;
using campus::CityChain;

constexpr int kWinterTheme = 0;

}  // namespace

void BuildSnowfall(GameScene& scene) {
  // ThemeOf counts cities from 0, so with 3 unlocked it is asked for city 2. This is decided once,
  // while the scene is built.
  if (CityChain::ThemeOf(CityChain::HasUnlockCityNum() - 1) != kWinterTheme) return;
  Node& node = AddNode(scene.Canvas(Layer::Weather), "Snowfall");
  // Flakes come and go all over a box that covers the tallest and the widest screen.
  auto& flakes = node.Add<ParticleSystem>(
      ParticleSettings{.sprites = {Sprite("ui/feedback/snowflake")},
                       .loop = true,
                       .playOnEnable = true,
                       .ratePerSecond = 36,
                       .area = {1400, 2400},
                       .lifetime = {4, 6},
                       .speed = {70, 170},
                       .direction = {250, 275},
                       .size = {18, 42},
                       .alphaOverLifetime = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}}});
  // Added after the particle system, since it has to be given those flakes.
  node.Add<foundation::CanvasSnowSetting>().img = flakes;
}

}  // namespace scenes
