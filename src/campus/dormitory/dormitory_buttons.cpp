/*
 * Sells beds one level at a time, through Parking, which holds the bed count, the level and the
 * price. A click is reported first, then the upgrade is tried, and the building, the smoke and the
 * shown prices follow only if it succeeds. Both kinds of button share the reporting and the
 * closing announcement.
 */
#include "campus/dormitory/dormitory_buttons.h"

#include "campus/areas/parking.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/effects/smoke_ps_pool.h"
#include "campus/wallet/wallet.h"
#include "engine/text/label.h"
#include "services/analytics/analytics.h"

namespace campus {

using ReportPlatform = services::AnalyticsEvent::ReportPlatform;

namespace {

int BedCount() { return Parking::Instance().GetParkingSpotNum(); }

services::AnalyticsEvent& ReportBeds(std::string_view eventName) {
  return services::Analytics::CreateEvent(eventName).Record("c", BedCount()).Send();
}

// The wallet spoke before the level rose, so the buttons still show the old price.
void AnnounceNewBeds() {
  // The rooms come first, then a change of zero money that makes the price displays read the new
  // cost.
  DomitoryController::Instance()->UpdateRoomsWithoutBuildingConfig();
  Wallet::AddMoney(0, true);
}

}  // namespace

// Equality, not a minimum: the button is locked before its turn and again once its own beds are
// bought.
bool DormitoryButton::isLocked() const { return BedCount() != unlockBedNum; }

double DormitoryButton::UnlockCost() const { return Parking::Instance().GetUpgradeParkingCost(); }

void DormitoryButton::OnClick() {
  if (!isAvailable()) {
    ReportBeds("game_dormitory_lock_click");
    return;
  }
  // ReportBeds has already sent the event once; the chained call sends it to AppsFlyer too. The
  // count is the one before the purchase.
  ReportBeds("game_dormitory_build_click").Send(ReportPlatform::AppsFlyer);
  if (!Parking::Instance().UpgradeParkingLevel()) return;
  // Integer division turns beds into levels: a block unlocked at two levels' worth of beds loads
  // configuration 3.
  DomitoryController::Instance()->buildingConfig->Load(unlockBedNum / Parking::kBedsPerLevel + 1,
                                                       true, false, kBuildSeconds);
  SmokePSPool::Instance()->Play(lockImage->Position(), SmokePSPool::SmokeType::Middle);
  AnnounceNewBeds();
}

void UndergroundButton::UpdateBedsChange() { totalBedsCount->SetText(std::to_string(BedCount())); }

double UndergroundButton::UnlockCost() const { return Parking::Instance().GetUpgradeParkingCost(); }

void UndergroundButton::OnClick() {
  if (!isAvailable()) return;
  ReportBeds("game_dormitory_upgrade_click").Send(ReportPlatform::AppsFlyer);
  if (Parking::Instance().UpgradeParkingLevel()) AnnounceNewBeds();
}

void UndergroundButton::Awake() {
  RegisterInstance();
  BuyButton::Awake();
}

void UndergroundButton::Start() {
  UpdateBedsChange();
  BuyButton::Start();
}

void UndergroundButton::Refresh() {
  if (Parking::Instance().isReachMaxParkingLevel()) {
    SetActive(false);
  } else {
    BuyButton::Refresh();
  }
}

}  // namespace campus
