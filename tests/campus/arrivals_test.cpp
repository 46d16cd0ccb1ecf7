/*
 * Runs the real campus scene and checks what comes into it from outside: train passengers, ship
 * passengers, shop rewards and passers-by. Each test calls StartEmpty first, so no train comes
 * until the test lets one, and then moves game time on by single steps, fixed waits or waits for a
 * condition. Ports whose values matter are replaced by small structs with fixed numbers, which
 * makes the expected counts and sums exact.
 */
#include <set>

#include "campus/live_campus_fixture.h"
#include "campus/pedestrians/wander_person_manager.h"
#include "campus/ship/ship_controller.h"
#include "campus/shops/shops_controller.h"
#include "engine/animation/animator.h"

namespace campus {
namespace {

class ArrivalsTest : public LiveCampusTest {
 protected:
  // Lets exactly one train come, and counts who gets off.
  int RunOneTrain() {
    const engine::Animator& animator = *TrainController::Instance()->trainAnimator;
    // The state held before the train is let in marks the platform as empty, so call this only
    // while no train is under way. The name is copied because it is compared again many frames
    // later.
    const std::string waiting(animator.CurrentState());
    Train::Instance().EnableComingTrain();
    EXPECT_TRUE(game.Until([&] { return animator.CurrentState() != waiting; }, 60));
    // Stopping once the animator has left its waiting state lets the train under way finish while
    // no second one follows.
    Train::Instance().StopComingTrain();

    // A student stays in the same state for many frames; the set counts each one once.
    std::set<const Student*> passengers;
    EXPECT_TRUE(game.Until(
        [&] {
          for (const Student* student : Students().GetAllStudents()) {
            if (student->currentState() == Step::TrainToDomitoryQueue) passengers.insert(student);
          }
          return animator.CurrentState() == waiting;
        },
        60));
    return static_cast<int>(passengers.size());
  }
};

TEST_F(ArrivalsTest, ATrainUnloadsItsCabinsButOnlyAThirdBeforeALine) {
  StartEmpty();
  game.Step();
  // Without teachers no exam ends, so the first load stays and a line forms at the dormitory.
  Lesson(0).teachersBuildingConfig->Load(0);
  Train::Instance().status.item_1_level = 3;
  const int load = 3 * Train::Instance().GetPerCabinStudentNum();
  EXPECT_EQ(RunOneTrain(), load);
  game.Wait(10);
  ASSERT_GT(DomitoryQueue::Instance()->QueueLength(), 1);
  // The load is three cabins' worth, so the division is exact and leaves one cabin's worth.
  EXPECT_EQ(RunOneTrain(), load / 3);
}

TEST_F(ArrivalsTest, TheShipLandsWhatWasPromisedWithoutTakingPlaces) {
  struct SevenStudents : BoostPort {
    double GetCurrentMainADFactor() const override { return 1; }
    bool IsShopsBoostHappening() const override { return false; }
    bool IsCheckoutsBoostHappening() const override { return false; }
    int GetBusBoostValue() override { return 7; }
  };
  StartEmpty();
  engine::Provide<BoostPort>(std::make_unique<SevenStudents>());
  ShipController::Instance()->ComingShip();
  game.Wait(3);
  // The second call comes three seconds after the first and must not add another seven; the seven
  // exams at the end confirm it.
  ShipController::Instance()->ComingShip();
  ASSERT_TRUE(game.Until([] { return Students().GetAllStudents().size() == 7; }, 30));
  EXPECT_EQ(Students().domitoryStudentsCount(), 0);
  EXPECT_TRUE(Empties());
  EXPECT_EQ(exams.size(), 7u);
}

TEST_F(ArrivalsTest, ShopsLightOneAfterAnotherAndPayOncePerTap) {
  using Status = ShopController::Status;
  struct FixedReward : StreetRewardPort {
    float GetStartTime() override { return 5; }
    float GetWaitTime() override { return 10; }
    void Reset() override {}
    double GetMoneyValue() override { return 250; }
    double GetDiamondValue() override { return 12; }
  };
  BeforeStart([] { engine::Provide<StreetRewardPort>(std::make_unique<FixedReward>()); });
  StartEmpty();
  const auto& shops = ShopsController::Instance()->shopControllers;
  game.Wait(4);
  EXPECT_EQ(shops[0]->status(), Status::idle);
  // By 19 seconds the first shop, due at 5, has its cash ready, the second is cooling down and the
  // third is still untouched.
  game.Wait(15);
  EXPECT_THAT((std::array{shops[0]->status(), shops[1]->status(), shops[2]->status()}),
              testing::ElementsAre(Status::cash, Status::coolingdown, Status::idle));

  const double before = Wallet::Money();
  Play("look " + shops[0]->node().Name() + "\ntap " + shops[0]->node().Name() +
       "\nevent game_diagon_alley_click");
  // The tap has already collected the reward, and the second shop is still cooling down, so these
  // clicks add nothing to the 250.
  shops[0]->OnClick();
  shops[1]->OnClick();
  EXPECT_EQ(Wallet::Money(), before + 250);
}

TEST_F(ArrivalsTest, PassersByKeepToTheirLimitAndGoBackToThePool) {
  StartEmpty();
  WanderPersonManager& street = *WanderPersonManager::Instance();
  street.MaxWanderPersonCount = 2;
  game.Wait(300);
  EXPECT_THAT(street.node().GetAllInChildren<WanderPerson>(), testing::SizeIs(2));
  // Lowering the limit does not have to clear the street at once; those already walking get up to
  // 300 seconds to leave.
  street.MaxWanderPersonCount = 0;
  EXPECT_TRUE(game.Until([&] { return street.activePersonCount() == 0; }, 300));
}

}  // namespace
}  // namespace campus
