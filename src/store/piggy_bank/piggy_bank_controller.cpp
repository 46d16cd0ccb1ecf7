/*
 * Keeps in memory what a classroom and a city add to each piggy bank, and leaves what the banks
 * hold to StoreStorageController. Init has to run first, since Get throws for an id that it did
 * not add. Unlocking goes through FillAll, which changes the stored contents and answers with the
 * sum.
 */
#include "store/piggy_bank/piggy_bank_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/state.h"
#include "store/store_storage_controller.h"

namespace store {

PiggyBankController& PiggyBankController::Instance() {
  return engine::State<PiggyBankController>();
}

void PiggyBankController::Init(const std::vector<PiggyBankConfig>& piggyBankConfigList) {
  for (const PiggyBankConfig& config : piggyBankConfigList) {
    // Get returns the first match, so a second bank with the same id could never be reached.
    if (Exists(config.id)) {
      StoreConfig::Fail(fmt::format("two piggy banks have the id {}", config.id));
    }
    piggyBanks_.push_back({config.id, GameItem::ListFrom(config.lesson_upgrade_add_game_item_list),
                           GameItem::ListFrom(config.city_upgrade_add_game_item_list)});
  }
}

bool PiggyBankController::Exists(int id) const {
  return std::ranges::count(piggyBanks_, id, &PiggyBank::id) > 0;
}

const std::vector<GameItem>& PiggyBankController::GetPiggyBankLessonUpgradeData(int id) const {
  return Get(id).lessonUpgradeData;
}

const std::vector<GameItem>& PiggyBankController::GetPiggyBankCityUpgradeData(int id) const {
  return Get(id).cityUpgradeData;
}

std::vector<GameItem> PiggyBankController::GetOwnedPiggyBankData(int id) const {
  return StoreStorageController::Instance()->GetOwnedPiggyBankData(id);
}

void PiggyBankController::ClearOwnedPiggyBankData(int id) const {
  StoreStorageController::Instance()->ClearOwnedPiggyBankData(id);
}

const PiggyBankController::PiggyBank& PiggyBankController::Get(int id) const {
  const auto found = std::ranges::find(piggyBanks_, id, &PiggyBank::id);
  if (found == piggyBanks_.end()) throw std::out_of_range(fmt::format("no piggy bank {}", id));
  return *found;
}

// The member pointer chooses between the classroom list and the city list. If two banks receive 5
// of the same type, 5 are stored for each, and the result has one entry of 10.
std::vector<GameItem> PiggyBankController::FillAll(std::vector<GameItem> PiggyBank::*fillUp) const {
  std::vector<GameItem> added;
  for (const PiggyBank& piggyBank : piggyBanks_) {
    MergeGameItems(added, piggyBank.*fillUp);
    StoreStorageController::Instance()->AddOwnedPiggyBankData(piggyBank.id, piggyBank.*fillUp);
  }
  return added;
}

}  // namespace store
