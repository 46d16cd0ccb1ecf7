// A started game whose cards and boosts the test decides. No frame passes unless the test asks, so
// no student pays in between.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "campus/ports.h"
#include "campus/wallet/wallet.h"
#include "platform/prefs/key_value_store.h"
#include "support/game_test.h"

namespace campus {

struct FakeCards : CardBonusPort {
  double GetBonus(CardType type, int lessonIndex) const override {
    const auto found = factors.find({type, lessonIndex});
    // A bonus the test has not set counts as 1, so it leaves a product unchanged.
    return found == factors.end() ? 1 : found->second;
  }

  std::map<std::pair<CardType, int>, double> factors;
};

// As they stand, these values boost nothing: the multiplier is 1, both flags are off and the bus
// brings nobody. A test changes the fields through the reference from UseFakeBoosts.
struct FakeBoosts : BoostPort {
  double GetCurrentMainADFactor() const override { return multiplier; }
  bool IsShopsBoostHappening() const override { return shops; }
  bool IsCheckoutsBoostHappening() const override { return checkouts; }
  int GetBusBoostValue() override { return 0; }

  double multiplier = 1;
  bool shops = false;
  bool checkouts = false;
};

class EconomyTest : public support::GameTest {
 protected:
  void SetUp() override {
    game.Start();
    // Runs after the start, so whatever the game put into the wallet is gone and each test sets
    // its own sums.
    Wallet::Clear();
  }

  static FakeCards& UseFakeCards() {
    // The engine takes ownership of the fake; the reference lets the test change its factors
    // later, while the game is using it.
    return engine::Provide<CardBonusPort>(std::make_unique<FakeCards>());
  }
  static FakeBoosts& UseFakeBoosts() {
    return engine::Provide<BoostPort>(std::make_unique<FakeBoosts>());
  }

  // Notes each raise of the event in `heard`.
  template <class... Args>
  void Listen(engine::Event<Args...>& event, const std::string& name) {
    event.Add(engine::Process(), [this, name](Args...) { heard.push_back(name); });
  }

  void RestartWith(const std::map<std::string, std::string>& savedTexts) {
    // The texts are captured by value, because the function runs later, during the restart.
    BeforeStart([savedTexts] {
      for (const auto& [key, text] : savedTexts) platform::Prefs().SetString(key, text);
    });
    game.Restart();
  }

  std::vector<std::string> heard;
};

}  // namespace campus
