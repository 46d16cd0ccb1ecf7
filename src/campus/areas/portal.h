// A teleport gate as the economy sees it: whether it is built, its level, and how many students it
// could serve in a minute. Gates earn nothing.
#pragma once

#include <vector>

#include "campus/areas/area_base.h"

namespace campus {

class Portal : public AreaBase {
 public:
  explicit Portal(int portalId);

  static const std::vector<Portal*>& PortalList();
  static int HasUnlockNum();
  static int GetCurrentPortalNum();
  static int GetMaxHirePortalNum();
  static void ResetByChangeCity();

  static engine::Event<>& OnPortalUpgrade();
  // Raised after a forced unlock too.
  static engine::Event<>& OnPortalBuild();

  bool Unlock(bool forced);
  bool IsUnlocked() const { return status.is_unlocked; }
  double GetUnlockCost() const { return config.build_cost; }

  int GetLevel() const { return status.item_1_level; }
  int GetMaxLevel() const { return config.MaxLevel(); }
  bool isReachMaxLevel() const { return GetLevel() >= GetMaxLevel(); }
  double GetUpgradeCost() const;
  bool Upgrade();

  int GetMaxQueue() const { return static_cast<int>(config.max_queue); }
  static bool IsBoostEffectHappenning();
  double GetServeCustomerSpeedPerMin() const;
  // Over the built gates.
  static double GetTotalServeCustomerSpeedPerMin();
  static double GetAverageServeSingleCustomerTime();

  // From 1.
  const int PortalId;

 private:
  RoomStatus TopStatus() const override;
};

}  // namespace campus
