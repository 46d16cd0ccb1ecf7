/*
 * Takes a puff from the pool, sets its scale, size curve and burst for the requested type, then
 * plays it and restarts the clock that returns it. The setup runs on each play because a reused
 * puff still has the settings of its last type.
 */
#include "campus/effects/smoke_ps_pool.h"

#include "engine/particles/particle_system.h"

namespace campus {
namespace {

constexpr engine::Burst kSmallBurst{.time = 0, .count = 17};
constexpr engine::Burst kBigBurst{.time = 0, .count = 50};

}  // namespace

void SmokePS::Play() {
  smokePS->Play();
  RestartClock();
}

void SmokePS::ReturnToPool() { SmokePSPool::Instance()->DeleteSmokePS(*this); }

void SmokePSPool::Play(engine::Vec2 pos, SmokeType smokeType) {
  SmokePS& smoke = NewSmokePS(pos);
  InitSmoke(smoke, pos, smokeType);
  smoke.Play();
}

SmokePS& SmokePSPool::NewSmokePS(engine::Vec2 pos) {
  SmokePS& smoke = pool_.Take(node(), smokePSPrefab, "Smoke");
  smoke.node().SetPosition(pos);
  return smoke;
}

void SmokePSPool::InitSmoke(SmokePS& smoke, engine::Vec2 pos, SmokeType smokeType) const {
  // Middle differs from Big in scale only: both burst 50 particles on the big curve, while Small
  // bursts 17.
  const bool isSmall = smokeType == SmokeType::Small;
  const float largeRate = smokeType == SmokeType::Big ? bigScaleRate : middleScaleRate;
  smoke.SetActive(true);
  smoke.node().SetPosition(pos);
  smoke.node().SetScale(isSmall ? smallScaleRate : largeRate);
  smoke.smokePS->settings.sizeOverLifetime = isSmall ? smallSizeCurve : bigSizeCurve;
  smoke.smokePS->settings.bursts = {isSmall ? kSmallBurst : kBigBurst};
}

}  // namespace campus
