// Watches the running game and keeps the journal. It changes nothing in the game.
#pragma once

#include <vector>

#include "app/headless_game.h"
#include "balance/advisor.h"
#include "balance/journal.h"

namespace balance {

class Observer {
 public:
  explicit Observer(app::HeadlessGame& game);

  // At every start of the game, once its ports are wired.
  void ListenToFees();
  // After every so many seconds of play.
  void Watch(double seconds);
  // Whenever the bot has weighed the offers and picked what to buy next.
  void NoteChoice(const std::vector<Offer>& offers, const Upgrade& choice);
  void NoteOpeningOver() { journal_.openingOver = Now(); }

  Moment Now() const;
  const Journal& journal() const { return journal_; }

 private:
  class FeeListener;

  void NoteMilestones();
  void SampleIncome();

  app::HeadlessGame& game_;
  const engine::DateTime firstStart_;
  Journal journal_;
  double playedSeconds_ = 0;
  bool wantsLessonLevels_ = false;
  // Since the last income sample.
  double sampleSeconds_ = 0;
  double samplePaidSeconds_ = 0;
  double recentPaidShare_ = 1;
};

}  // namespace balance
