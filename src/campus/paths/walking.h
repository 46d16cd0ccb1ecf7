// How students and passers-by cover ground.
#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace campus {

// How far from a path's point a walker may pass, so that a crowd does not walk in single file.
inline constexpr float kRandomCircle = 0.2f;

// Moves the node for one frame. True, without a move, when it is there already: a point is reached
// in one frame and the next one chosen in the following.
bool StepTowards(engine::Node& walker, engine::Vec2 target, float unitsPerSecond);
// The same for a position kept apart from any node.
bool StepTowards(engine::Vec2& position, engine::Vec2 target, float unitsPerSecond);

}  // namespace campus
