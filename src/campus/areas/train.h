// The station as the economy sees it: cabins set how many students a train brings, the speed level
// how long the wait between two trains is. The train in the scene asks it for both.
#pragma once

#include "campus/areas/area_base.h"

namespace campus {

class Train : public AreaBase {
 public:
  Train();

  static Train& Instance();
  static void ResetByChangeCity();
  // Raised after a cabin or speed upgrade.
  static engine::Event<>& OnTrainUpgrade();

  // Cabins
  int GetCurrentCabinNum() const { return status.item_1_level; }
  int GetMaxCabinNum() const { return static_cast<int>(config.employee_price.size()) + 1; }
  bool isReachMaxCabinNum() const { return GetCurrentCabinNum() >= GetMaxCabinNum(); }
  double GetUpgradeCabinNumCost() const;
  bool isMoneyEnoughToUpgradeCabinNum() const;
  bool UpgradeCabinNum();

  // Speed
  int GetCurrentSpeedLevel() const { return status.item_2_level; }
  int GetMaxSpeedLevel() const { return static_cast<int>(config.salary_price.size()) + 1; }
  bool isReachMaxSpeedLevel() const { return GetCurrentSpeedLevel() >= GetMaxSpeedLevel(); }
  double GetUpgradeSpeedLevelCost() const;
  bool isMoneyEnoughToUpgradeSpeedLevel() const;
  bool UpgradeSpeedLevel();

  // Seconds between two trains; infinite while they are stopped.
  float GetCurrentWaitTime() const;
  int GetPerCabinStudentNum() const { return static_cast<int>(config.start_sell_price); }
  int GetPerMinComeStudents() const;
  void StopComingTrain() { is_set_wait_time_infinity = true; }
  void EnableComingTrain() { is_set_wait_time_infinity = false; }

  // Not saved: a new process starts with the trains running.
  bool is_set_wait_time_infinity = false;

 private:
  RoomStatus TopStatus() const override;
  float WaitAt(int speedLevel) const;
};

}  // namespace campus
