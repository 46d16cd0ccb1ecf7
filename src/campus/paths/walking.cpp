#include "campus/paths/walking.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace campus {

bool StepTowards(engine::Node& walker, engine::Vec2 target, float unitsPerSecond) {
  constexpr float kSamePlaceUnits = 1e-5f;
  const engine::Vec2 position = walker.Position();
  if (Distance(position, target) < kSamePlaceUnits) return true;
  walker.SetPosition(MoveTowards(position, target, unitsPerSecond * engine::Time::Delta()));
  return false;
}

}  // namespace campus
