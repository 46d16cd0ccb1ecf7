/*
 * Prices and sells the station's cabins and speed levels and derives from them the wait between
 * trains and the students per minute. Both tracks start at level 1, which has no price, so the
 * price lists are read at level - 1. Purchases change `status`, from which the other figures are
 * computed anew on each call.
 */
#include "campus/areas/train.h"

#include <limits>

#include "campus/areas/area_registry.h"
#include "campus/wallet/wallet.h"
#include "engine/core/state.h"
#include "engine/time/units.h"
#include "foundation/config/config_value.h"

namespace campus {

namespace {

constexpr float kSecondsSavedPerSpeedLevel = 0.5f;

struct StationEvents {
  engine::Event<> upgrade;
};

}  // namespace

Train::Train() : AreaBase("train") {
  // The wait shrinks with each level, so a positive one at the top means a positive one at every
  // level, and the division in GetPerMinComeStudents() holds.
  if (WaitAt(GetMaxSpeedLevel()) <= 0) {
    ConfigRecord().Fail("needs a start_speed that leaves a wait at the top speed");
  }
}

Train& Train::Instance() { return *LoadedAreas().station; }

// Resets the levels only; trains that were stopped stay stopped.
void Train::ResetByChangeCity() { Instance().status = {}; }

engine::Event<>& Train::OnTrainUpgrade() { return engine::State<StationEvents>().upgrade; }

RoomStatus Train::TopStatus() const { return {GetMaxCabinNum(), GetMaxSpeedLevel()}; }

double Train::GetUpgradeCabinNumCost() const {
  return ListPrice(config.employee_price, GetCurrentCabinNum() - 1);
}

bool Train::isMoneyEnoughToUpgradeCabinNum() const {
  return Wallet::Money() >= GetUpgradeCabinNumCost();
}

bool Train::UpgradeCabinNum() {
  return BuyLevel(GetUpgradeCabinNumCost(), status.item_1_level, OnTrainUpgrade());
}

double Train::GetUpgradeSpeedLevelCost() const {
  return ListPrice(config.salary_price, GetCurrentSpeedLevel() - 1);
}

bool Train::isMoneyEnoughToUpgradeSpeedLevel() const {
  return Wallet::Money() >= GetUpgradeSpeedLevelCost();
}

bool Train::UpgradeSpeedLevel() {
  return BuyLevel(GetUpgradeSpeedLevelCost(), status.item_2_level, OnTrainUpgrade());
}

// Level 1 waits the full start_speed, since the added step cancels the first one saved. With 10
// seconds, level 3 waits 10 - 1.5 + 0.5 = 9.
float Train::WaitAt(int speedLevel) const {
  const float saved = static_cast<float>(speedLevel) * kSecondsSavedPerSpeedLevel;
  return static_cast<float>(config.start_speed) - saved + kSecondsSavedPerSpeedLevel;
}

float Train::GetCurrentWaitTime() const {
  return is_set_wait_time_infinity ? std::numeric_limits<float>::infinity()
                                   : WaitAt(GetCurrentSpeedLevel());
}

// Stopped trains give 60 / infinity = 0 students. The fraction is dropped only at the end: a wait
// of 9 seconds with 10 students in one cabin gives 66.
int Train::GetPerMinComeStudents() const {
  float rate = engine::kSecondsPerMinute / GetCurrentWaitTime();
  rate *= static_cast<float>(GetPerCabinStudentNum());
  rate *= static_cast<float>(GetCurrentCabinNum());
  return static_cast<int>(rate);
}

}  // namespace campus
