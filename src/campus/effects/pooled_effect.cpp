/*
 * Adds up frame time since the last RestartClock and calls ReturnToPool at three seconds.
 */
#include "campus/effects/pooled_effect.h"

#include "engine/time/time.h"

namespace campus {

void PooledEffect::Update() {
  constexpr float kLifeSeconds = 3;
  playTime_ += engine::Time::Delta();
  if (playTime_ >= kLifeSeconds) ReturnToPool();
}

}  // namespace campus
