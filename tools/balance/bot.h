// A sensible player who spends no real money. It plays the first city in one sitting and without
// ads. From then on it comes three times a day for ten minutes, doubles its offline earnings,
// raises the multiplier by two steps, takes the daily gift and one magic book for ads a day, and
// turns its diamonds into books. It leaves the boost offers, the VIP visitor and the wishes alone.
#pragma once

#include <cstdint>

#include "app/headless_game.h"
#include "balance/observer.h"
#include "devtools/scratch_folder.h"

namespace balance {

struct BotOptions {
  // 1 is the faster pacing.
  int variant = 0;
  std::uint64_t seed = 1;
  // It stops on arriving there. In the last city it stays for the rest of the quests.
  int lastCity = 10;
  // A walker loses part of a frame at every turn, so long frames cost income.
  double frameSeconds = 0.05;
};

class Bot {
 public:
  explicit Bot(const BotOptions& options);

  // Gives up when the game takes far longer than it should. Throws when the game fails.
  const Journal& Play();

 private:
  bool IsDone() const;
  void PlayOpening();
  void PlayFor(double seconds);
  void Visit(bool isFirstOfDay);
  void TakeDailyGifts();
  void Collect();
  void Shop();
  void BuyBook(const char* id, double seconds);
  void Wait(double seconds);

  const BotOptions options_;
  devtools::ScratchFolder scratch_;
  app::HeadlessGame game_;
  Observer observer_{game_};
};

}  // namespace balance
