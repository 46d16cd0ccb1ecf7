/*
 * Moves and colours the sea from the material's clock and colours. A single sine of the clock, the
 * swell, lifts the waves and shifts the surf, so both swing in step, while the waves also drift
 * sideways at a steady pace.
 */
#include "scenes/campus/sea_water.h"

#include <cmath>

#include "campus/scenery/sea.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"

namespace scenes {
using namespace engine;

namespace {

// The clock starts over each minute, so both periods go into a minute evenly.
constexpr float kSwellSeconds = 4;
// Three whole tiles pass in a minute, so the restart of the clock shows no jump.
constexpr float kSecondsPerWaveTile = 20;
constexpr float kWaveLiftArtUnits = 7;
constexpr float kSurfReach = 0.08f;

}  // namespace

void SeaWater::LateUpdate() {
  const float seconds = material->GetFloat(campus::ShaderTime::kTime);
  const float swell = std::sin(2 * kPi * seconds / kSwellSeconds);

  if (const auto camera = Camera::Main()) {
    camera->background = material->GetColor(campus::SeaColorManager::kDeep);
  }
  const Color shallow = material->GetColor(campus::SeaColorManager::kShallow);
  for (const auto& band : shallows) band->color = shallow;
  for (const auto& sheet : waves) {
    sheet->tileOffset = {sheet->sprite().Size().x * seconds / kSecondsPerWaveTile,
                         kWaveLiftArtUnits * swell};
  }
  for (const Surf& piece : surf) {
    // Counted from home, not from the last position, so errors can't add up.
    piece.node->SetLocalPosition(piece.home + piece.seaward * (kSurfReach * swell));
  }
}

}  // namespace scenes
