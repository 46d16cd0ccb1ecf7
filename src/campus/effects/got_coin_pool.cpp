/*
 * Takes a pop-up from the pool, places it, then starts its particles and amount; the restarted
 * clock sends it back after three seconds.
 */
#include "campus/effects/got_coin_pool.h"

#include "engine/particles/particle_system.h"
#include "foundation/widgets/money_show.h"

namespace campus {

void GotCoin::Play(double coin) {
  gotCoin->Play();
  moneyShow->Play(coin);
  RestartClock();
}

void GotCoin::ReturnToPool() { GotCoinPool::Instance()->DeleteGotCoin(*this); }

GotCoin& GotCoinPool::NewGotCoin(engine::Vec2 pos) {
  GotCoin& pop = pool_.Take(node(), gotCoin, "GotCoin");
  pop.node().SetPosition(pos);
  return pop;
}

}  // namespace campus
