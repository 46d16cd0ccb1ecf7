/*
 * Both overloads advance by at most speed times the frame's duration; the node version works on a
 * copy of the position and writes it back only after a move.
 */
#include "campus/paths/walking.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace campus {

bool StepTowards(engine::Vec2& position, engine::Vec2 target, float unitsPerSecond) {
  constexpr float kSamePlaceUnits = 1e-5f;
  // Compared with a tolerance, since float positions may not match exactly.
  if (Distance(position, target) < kSamePlaceUnits) return true;
  position = MoveTowards(position, target, unitsPerSecond * engine::Time::Delta());
  return false;
}

bool StepTowards(engine::Node& walker, engine::Vec2 target, float unitsPerSecond) {
  engine::Vec2 position = walker.Position();
  if (StepTowards(position, target, unitsPerSecond)) return true;
  walker.SetPosition(position);
  return false;
}

}  // namespace campus
