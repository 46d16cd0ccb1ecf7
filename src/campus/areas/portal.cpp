/*
 * Sells gates and their levels and works out how fast the open ones serve students. The gates live
 * in the shared registry: the static methods walk that list, the others read one gate's status and
 * configuration. A purchase takes the money first, then changes the status, then raises the event.
 */
#include "campus/areas/portal.h"

#include <algorithm>
#include <string>

#include "campus/areas/area_registry.h"
#include "campus/areas/shop_base.h"
#include "campus/ports.h"
#include "campus/research/diamond_upgrade_data.h"
#include "campus/wallet/wallet.h"
#include "engine/time/units.h"

namespace campus {

using namespace engine;

namespace {

constexpr double kBoostedStudentsPerMinute = 240;

struct GateEvents {
  Event<> upgrade;
  Event<> build;
};

}  // namespace

Portal::Portal(int portalId) : AreaBase("portal" + std::to_string(portalId)), PortalId(portalId) {}

// Reads the registry as it stands without loading the configuration, so the list is empty until
// the areas are made.
const std::vector<Portal*>& Portal::PortalList() { return State<AreaRegistry>().gates; }

int Portal::HasUnlockNum() {
  return static_cast<int>(std::ranges::count_if(PortalList(), &Portal::IsUnlocked));
}

int Portal::GetCurrentPortalNum() { return static_cast<int>(PortalList().size()); }

int Portal::GetMaxHirePortalNum() {
  return std::min(static_cast<int>(ShopBase::ShopList().size()), kGateCount);
}

void Portal::ResetByChangeCity() {
  // Fields not named here return to their defaults, so gate 1 ends open and the others closed,
  // each at level 1. No event is raised.
  for (Portal* gate : PortalList()) gate->status = {.is_unlocked = gate->PortalId == 1};
}

Event<>& Portal::OnPortalUpgrade() { return State<GateEvents>().upgrade; }
Event<>& Portal::OnPortalBuild() { return State<GateEvents>().build; }

RoomStatus Portal::TopStatus() const { return {GetMaxLevel()}; }

bool Portal::Unlock(bool forced) {
  if (!forced && !Wallet::CostMoney(GetUnlockCost())) return false;
  status.is_unlocked = true;
  OnPortalBuild()();
  return true;
}

double Portal::GetUpgradeCost() const { return GrowthPrice(GetLevel()); }

bool Portal::Upgrade() {
  return BuyLevel(GetUpgradeCost(), status.item_1_level, OnPortalUpgrade());
}

bool Portal::IsBoostEffectHappenning() { return Use<BoostPort>().IsCheckoutsBoostHappening(); }

double Portal::GetServeCustomerSpeedPerMin() const {
  // The boost replaces the whole formula: level, bonuses and research do not count while it lasts.
  if (IsBoostEffectHappenning()) return kBoostedStudentsPerMinute;
  return config.BonusProduct(GetLevel()) * config.Output(GetLevel()) *
         DiamondUpgradeData::GetPortalSpeedFactor();
}

double Portal::GetTotalServeCustomerSpeedPerMin() {
  double sum = 0;
  for (const Portal* gate : PortalList()) {
    if (gate->IsUnlocked()) sum += gate->GetServeCustomerSpeedPerMin();
  }
  return sum;
}

// Averages the seconds per student, not the speeds: open gates serving 60 and 30 a minute take 1
// and 2 seconds, giving 3 / 2 = 1.5. The division needs at least one open gate, which loading and
// the city reset both provide.
double Portal::GetAverageServeSingleCustomerTime() {
  double seconds = 0;
  for (const Portal* gate : PortalList()) {
    if (gate->IsUnlocked()) seconds += kSecondsPerMinute / gate->GetServeCustomerSpeedPerMin();
  }
  return seconds / HasUnlockNum();
}

}  // namespace campus
