// The dormitory as the economy sees it. Its beds cap how many students the campus holds; its
// enrollment level only changes the rate that the dormitory panel shows.
#pragma once

#include "campus/areas/area_base.h"

namespace campus {

class Parking : public AreaBase {
 public:
  static constexpr int kBedsPerLevel = 6;

  Parking() : AreaBase("dormitory") {}

  static Parking& Instance();
  static void ResetByChangeCity();
  // Raised after a bed or enrollment upgrade.
  static engine::Event<>& OnDormitoryUpgrade();

  // Beds
  int GetCurrentParkingLevel() const { return status.item_1_level; }
  int GetMaxParkingLevel() const { return static_cast<int>(config.employee_price.size()) + 1; }
  bool isReachMaxParkingLevel() const { return GetCurrentParkingLevel() >= GetMaxParkingLevel(); }
  double GetUpgradeParkingCost() const;
  bool isMoneyEnoughToUpgradeParkingLevel() const;
  bool UpgradeParkingLevel();
  int GetParkingSpotNum() const { return kBedsPerLevel * GetCurrentParkingLevel(); }

  // Enrollment
  int GetAdvertiseLevel() const { return status.item_2_level; }
  int GetMaxAdvertiseLevel() const { return config.MaxLevel(); }
  bool isReachMaxAdvertiseLevel() const { return GetAdvertiseLevel() >= GetMaxAdvertiseLevel(); }
  double GetUpgradeAdvertiseCost() const;
  bool isMoneyEnoughToUpgradeAdvertiseLevel() const;
  bool UpgradeAdvertiseLevel();
  double GetADvertiseCarComingSpeedPerMin() const { return config.Output(GetAdvertiseLevel()); }

 private:
  RoomStatus TopStatus() const override;
};

}  // namespace campus
