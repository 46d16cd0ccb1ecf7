/*
 * Sells the dormitory's two upgrades, with beds kept in item_1_level and enrollment in
 * item_2_level of the inherited status. Both raise the same event, so a listener must read the
 * levels to learn which one rose.
 */
#include "campus/areas/parking.h"

#include "campus/areas/area_registry.h"
#include "campus/wallet/wallet.h"
#include "engine/core/state.h"

namespace campus {

namespace {

struct DormitoryEvents {
  engine::Event<> upgrade;
};

}  // namespace

Parking& Parking::Instance() { return *LoadedAreas().dormitory; }

void Parking::ResetByChangeCity() { Instance().status = {}; }

engine::Event<>& Parking::OnDormitoryUpgrade() { return engine::State<DormitoryEvents>().upgrade; }

RoomStatus Parking::TopStatus() const { return {GetMaxParkingLevel(), GetMaxAdvertiseLevel()}; }

// The list starts with the price of leaving level 1. With three prices, level 1 reads index 0 and
// the top level, 4, reads index 3, past the end, which makes the price infinite.
double Parking::GetUpgradeParkingCost() const {
  return ListPrice(config.employee_price, GetCurrentParkingLevel() - 1);
}

bool Parking::isMoneyEnoughToUpgradeParkingLevel() const {
  return Wallet::Money() >= GetUpgradeParkingCost();
}

bool Parking::UpgradeParkingLevel() {
  return BuyLevel(GetUpgradeParkingCost(), status.item_1_level, OnDormitoryUpgrade());
}

double Parking::GetUpgradeAdvertiseCost() const { return GrowthPrice(GetAdvertiseLevel()); }

bool Parking::isMoneyEnoughToUpgradeAdvertiseLevel() const {
  return Wallet::Money() >= GetUpgradeAdvertiseCost();
}

bool Parking::UpgradeAdvertiseLevel() {
  return BuyLevel(GetUpgradeAdvertiseCost(), status.item_2_level, OnDormitoryUpgrade());
}

}  // namespace campus
