// Fills the piggy banks whenever a classroom is built or a city bought. Their contents stay in the
// store's storage until the player buys them. Id 0 is the purple one and 1 the yellow one.
#pragma once

#include <vector>

#include "store/items/game_item.h"

namespace store {

class PiggyBankController {
 public:
  static PiggyBankController& Instance();

  // Throws a ConfigError.
  void Init(const std::vector<PiggyBankConfig>& piggyBankConfigList);
  bool Exists(int id) const;

  // What one classroom and one city add. They throw std::out_of_range for an unknown id.
  const std::vector<GameItem>& GetPiggyBankLessonUpgradeData(int id) const;
  const std::vector<GameItem>& GetPiggyBankCityUpgradeData(int id) const;
  std::vector<GameItem> GetOwnedPiggyBankData(int id) const;
  void ClearOwnedPiggyBankData(int id) const;

  // Both answer what all piggy banks received, summed by type.
  std::vector<GameItem> UnlockLesson() const { return FillAll(&PiggyBank::lessonUpgradeData); }
  std::vector<GameItem> UnlockCity() const { return FillAll(&PiggyBank::cityUpgradeData); }

 private:
  struct PiggyBank {
    int id;
    std::vector<GameItem> lessonUpgradeData;
    std::vector<GameItem> cityUpgradeData;
  };

  const PiggyBank& Get(int id) const;
  std::vector<GameItem> FillAll(std::vector<GameItem> PiggyBank::*fillUp) const;

  std::vector<PiggyBank> piggyBanks_;
};

}  // namespace store
