// The small endless movements that keep the scenery alive.
#pragma once

#include "engine/fwd.h"

namespace scenes {

enum class Motion {
  None,
  // Rises and sinks in the air.
  Float,
  // Sways on the water.
  Rock,
  Flicker,
  // Goes round like a wheel.
  Spin,
  // Goes round its upright axis.
  Turn,
  // Drifts about its place in a figure of eight.
  Haunt,
  // Swims to and fro.
  Paddle,
  // Hops to draw the eye.
  Bounce,
};

// The node moves about the place it has now.
void AddMotion(engine::Node& node, Motion motion);

}  // namespace scenes
