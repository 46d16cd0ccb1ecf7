#include "balance/advisor.h"

#include <cmath>
#include <optional>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/wallet/wallet.h"
#include "rewards/quests/quest_controller.h"

namespace balance {

using namespace campus;

namespace {

// A student holds its bed for the way in and out and, in each classroom, for the walk there, the
// wait and the exam.
constexpr double kWayInAndOutSeconds = 36;
constexpr double kWalkAndWaitSeconds = 12;
// A teacher is idle while the next student comes forward.
constexpr double kStepForwardSeconds = 1;
// Queues make a limit felt before it is reached. The higher this is, the later.
constexpr double kLimitSharpness = 4;
// A quest's purchase is cheap at so many minutes of income, or at this share of the money.
constexpr double kCheapQuestMinutes = 1.5;
constexpr double kCheapQuestShare = 0.3;

// What the rule of thumb knows of the campus.
struct Sketch {
  struct Room {
    double fee = 0;
    double examSeconds = 0;
    int teachers = 0;
  };

  double IncomePerMinute() const {
    const auto tightness = [](double perMinute) { return std::pow(perMinute, -kLimitSharpness); };
    double staySeconds = kWayInAndOutSeconds;
    for (const Room& room : rooms) staySeconds += kWalkAndWaitSeconds + room.examSeconds;
    const double supply =
        tightness(60 * trainload / trainSeconds) + tightness(60 * beds / staySeconds);
    double income = 0;
    for (const Room& room : rooms) {
      const double taught = 60 * room.teachers / (room.examSeconds + kStepForwardSeconds);
      income += room.fee * std::pow(supply + tightness(taught), -1 / kLimitSharpness);
    }
    return income;
  }

  std::vector<Room> rooms;
  double beds = 0;
  double trainload = 0;
  double trainSeconds = 0;
};

Sketch SketchCampus() {
  const Train& train = Train::Instance();
  Sketch sketch;
  sketch.beds = Parking::Instance().GetParkingSpotNum();
  sketch.trainload = train.GetCurrentCabinNum() * train.GetPerCabinStudentNum();
  sketch.trainSeconds = train.GetCurrentWaitTime();
  for (const ShopBase* room : ShopBase::ShopList()) {
    if (!room->IsUnlocked()) break;
    sketch.rooms.push_back({room->GetProductSellValue(),
                            room->GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost(),
                            room->GetCurrentEmployeeNum()});
  }
  return sketch;
}

// Raises the area's level for a moment, so that the game's own formulas say what would change.
Sketch SketchWith(const Upgrade& upgrade) {
  RoomStatus& room = ShopBase::ShopList().at(upgrade.classroom)->status;
  int* level = &room.item_1_level;
  if (upgrade.track == Track::Teacher) level = &room.item_2_level;
  if (upgrade.track == Track::Efficiency) level = &room.item_3_level;
  if (upgrade.track == Track::Beds) level = &Parking::Instance().status.item_1_level;
  if (upgrade.track == Track::Cabin) level = &Train::Instance().status.item_1_level;
  if (upgrade.track == Track::TrainSpeed) level = &Train::Instance().status.item_2_level;
  *level += upgrade.levels;
  Sketch sketch = SketchCampus();
  *level -= upgrade.levels;
  return sketch;
}

double PriceOfAllLevels(const Upgrade& upgrade) {
  const double growth = ShopBase::ShopList().at(upgrade.classroom)->config.grow_cost;
  return upgrade.Price() * (std::pow(1 + growth, upgrade.levels) - 1) / growth;
}

std::optional<Upgrade> AskedByQuest() {
  using rewards::QuestGoal;
  auto& quests = rewards::QuestController::Instance();
  const rewards::Quest* quest = quests.currentQuest();
  if (!quest || quests.IsCurrentQuestFinish()) return {};
  if (quest->goal == QuestGoal::reachlevel_dormitory) return Upgrade{Track::Beds};
  if (quest->goal == QuestGoal::reachemployee_train) return Upgrade{Track::Cabin};
  if (quest->goal != QuestGoal::reachlevel_lesson) return {};
  if (quest->lessonIndex >= ShopBase::HasUnlockNum()) return {};
  const double missing = quests.GetTargetValue() - quests.GetCurrentValue();
  return Upgrade{Track::Lesson, quest->lessonIndex, static_cast<int>(missing)};
}

}  // namespace

std::vector<Offer> ListOffers() {
  std::vector<Upgrade> upgrades{{Track::Beds}, {Track::Cabin}, {Track::TrainSpeed}};
  for (int index = 0; index < ShopBase::HasUnlockNum(); ++index) {
    const ShopBase& room = *ShopBase::ShopList()[index];
    for (const Track track : {Track::Lesson, Track::Teacher, Track::Efficiency}) {
      upgrades.push_back({track, index});
    }
    const int toBonus = room.GetProductNextBounsLevel() - room.GetCurrentProductLevel();
    if (toBonus > 1) upgrades.push_back({Track::Lesson, index, toBonus});
  }

  const double income = SketchCampus().IncomePerMinute();
  std::vector<Offer> offers;
  for (const Upgrade& upgrade : upgrades) {
    if (std::isinf(upgrade.Price())) continue;
    const double gain = SketchWith(upgrade).IncomePerMinute() / income - 1;
    if (gain > 0) offers.push_back({upgrade, PriceOfAllLevels(upgrade), gain});
  }
  return offers;
}

Upgrade Advise(const std::vector<Offer>& offers) {
  if (const auto asked = AskedByQuest()) {
    const double cheap = std::max(kCheapQuestMinutes * ShopBase::GetTotalShopsPerMinProfit(),
                                  kCheapQuestShare * Wallet::Money());
    if (PriceOfAllLevels(*asked) <= cheap) return *asked;
  }

  // In money: what has to be earned to afford an offer, and then to win its price back.
  Upgrade best = NextGoal();
  double leastEffort = best.Price();
  for (const Offer& offer : offers) {
    if (const double effort = offer.price + offer.price / offer.gain; effort < leastEffort) {
      best = offer.upgrade;
      leastEffort = effort;
    }
  }
  return best;
}

}  // namespace balance
