// The puffs of smoke that go with building.
#pragma once

#include "campus/effects/node_pool.h"
#include "campus/effects/pooled_effect.h"
#include "engine/animation/curve.h"
#include "engine/core/state.h"

namespace campus {

class SmokePS : public PooledEffect {
 public:
  void Play();

  engine::Handle<engine::ParticleSystem> smokePS;

 private:
  void ReturnToPool() override;
};

class SmokePSPool : public engine::Component, public engine::Singleton<SmokePSPool> {
 public:
  enum class SmokeType { Big, Middle, Small };

  void Play(engine::Vec2 pos, SmokeType smokeType);
  SmokePS& NewSmokePS(engine::Vec2 pos);
  void InitSmoke(SmokePS& smoke, engine::Vec2 pos, SmokeType smokeType) const;
  void DeleteSmokePS(SmokePS& smoke) { pool_.Return(smoke); }

  void Awake() override { RegisterInstance(); }

  // Its top node carries the SmokePS and is scaled by the rates below, so the WorldCanvas has to be
  // a child. The pool sets the emitter's burst and size curve.
  engine::Template smokePSPrefab;
  engine::Curve smallSizeCurve;
  engine::Curve bigSizeCurve;
  float smallScaleRate = 1;
  float middleScaleRate = 1;
  float bigScaleRate = 1;

 private:
  NodePool<SmokePS, Reuse::OldestFirst> pool_;
};

}  // namespace campus
