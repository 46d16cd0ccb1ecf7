// The coins and the amount that pop up over a student who pays.
#pragma once

#include "campus/effects/node_pool.h"
#include "campus/effects/pooled_effect.h"
#include "engine/core/state.h"

namespace foundation {
class MoneyShow;
}

namespace campus {

class GotCoin : public PooledEffect {
 public:
  void Play(double coin);

  engine::Handle<engine::ParticleSystem> gotCoin;
  engine::Handle<foundation::MoneyShow> moneyShow;

 private:
  void ReturnToPool() override;
};

class GotCoinPool : public engine::Component, public engine::Singleton<GotCoinPool> {
 public:
  void Play(double coin, engine::Vec2 pos) { NewGotCoin(pos).Play(coin); }
  GotCoin& NewGotCoin(engine::Vec2 pos);
  void DeleteGotCoin(GotCoin& pop) { pool_.Return(pop); }

  void Awake() override { RegisterInstance(); }

  // Its top node carries the GotCoin.
  engine::Template gotCoin;

 private:
  NodePool<GotCoin, Reuse::OldestFirst> pool_;
};

}  // namespace campus
