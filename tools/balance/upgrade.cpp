/*
 * Turns a track and a classroom index into calls on the campus: Price queries the cost, while Buy
 * holds the wallet against it and then changes the room, dormitory, train or city. Neither keeps
 * state of its own, so both answer for the campus as it stands. NextGoal picks only a track and
 * leaves the other fields at their defaults.
 */
#include "balance/upgrade.h"

#include <limits>
#include <string>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_panel2_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/scenery/outside_button.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "playtest/sight.h"
#include "screens/areas/live_campus.h"

namespace balance {

using namespace campus;

namespace {

// Above every finite balance, so the money check in Buy refuses a lesson at its top level without
// a case of its own.
constexpr double kNever = std::numeric_limits<double>::infinity();

void TapNextSite() {
  // The buttons count from 1: with 3 classrooms open the next is OutsideButton4.
  const std::string site = "OutsideButton" + std::to_string(ShopBase::HasUnlockNum() + 1);
  playtest::FindShown(site)->Get<OutsideButton>()->OnClick();
}

}  // namespace

double Upgrade::Price() const {
  const ShopBase& room = *ShopBase::ShopList().at(classroom);
  switch (track) {
    case Track::Lesson:
      return room.isReachMaxProductLevel() ? kNever : room.GetUpgradeProductLevelCost();
    case Track::Teacher:
      return room.GetUpgradeEmployeeNumCost();
    case Track::Efficiency:
      return room.GetUpgradeEfficiencyLevelCost();
    case Track::Beds:
      return Parking::Instance().GetUpgradeParkingCost();
    case Track::Cabin:
      return Train::Instance().GetUpgradeCabinNumCost();
    case Track::TrainSpeed:
      return Train::Instance().GetUpgradeSpeedLevelCost();
    case Track::Classroom:
      // The list counts from 0, so the number of open rooms is the index of the next one: 3 open,
      // room 3.
      return ShopBase::ShopList().at(ShopBase::HasUnlockNum())->GetUnlockCost();
    case Track::City:
      return CityChain::GetCityUnlockPrice();
  }
  return kNever;
}

bool Upgrade::Buy() const {
  if (Wallet::Money() < Price()) return false;
  ShopBase& room = *ShopBase::ShopList().at(classroom);
  LessonController& building = *LessonsController::Instance()->getLessonById(classroom);
  switch (track) {
    case Track::Lesson:
      room.UpgradeProductLevel(false);
      building.UpdateProductLevel(false, false);
      break;
    case Track::Teacher:
      room.UpgradeEmployeeNum(false);
      building.UpdateTeacherCount(false, false);
      break;
    case Track::Efficiency:
      room.UpgradeEfficiencyLevel();
      break;
    case Track::Beds:
      Parking::Instance().UpgradeParkingLevel();
      screens::LiveCampus::RedrawDormitory();
      break;
    case Track::Cabin:
      Train::Instance().UpgradeCabinNum();
      break;
    case Track::TrainSpeed:
      Train::Instance().UpgradeSpeedLevel();
      break;
    case Track::Classroom:
      TapNextSite();
      break;
    case Track::City:
      CityPanel2Controller::Instance()->OnClickUnlockBtn();
      break;
  }
  return true;
}

Upgrade NextGoal() {
  // The count of cities becomes the index of the newest: 2 open cities ask for the sites of city
  // 1.
  const int sites = CityChain::ClassroomSitesOf(CityChain::HasUnlockCityNum() - 1);
  return {ShopBase::HasUnlockNum() < sites ? Track::Classroom : Track::City};
}

}  // namespace balance
