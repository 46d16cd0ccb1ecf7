/*
 * Plays through the panels for the dormitory, station, statistics, gates and president in the
 * running game. The panels are opened through the hub, a button or their own controller, then
 * worked by script steps that tap, hold and read the screen. Results are compared with the campus
 * objects behind the panels, with reported events and with the tutorial's last command. Row
 * numbers in script paths count from 1, while ShopList and the classroom names count from 0.
 */
#include <fmt/core.h>

#include <array>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/students/student_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundation/hub/game_canvas_manager.h"
#include "playtest/sight.h"
#include "scenes/game_scene.h"
#include "scenes/screens/screen_builders.h"
#include "screens/president/president_and_attribute_controller.h"
#include "support/game_test.h"

namespace screens {
namespace {

using campus::Portal;
using campus::ShopBase;
using engine::Input;
using foundation::GameCanvasManager;
using foundation::NewGuideHelper;

class AreaPanelsTest : public support::GameTest {
 protected:
  // Starts each test with so much money that no price stands in the way of a purchase.
  void SetUp() override { Play("money 1e200"); }

  static GameCanvasManager& Hub() { return *GameCanvasManager::Instance(); }
};

TEST_F(AreaPanelsTest, TheDormitoryPanelFollowsTheStudentsAndSellsBeds) {
  Hub().OpenEnrollmentPanel();
  const auto students = [] { return campus::StudentManager::Instance()->domitoryStudentsCount(); };
  ASSERT_TRUE(game.Until([&] { return students() >= 4; }, 120));
  game.Wait(3);
  // The count is read again after the wait, because students may have arrived meanwhile. The
  // whole-number division drops the fraction: 4 students in 6 places give 66%.
  Play(fmt::format("expect PercentValue {}%", students() * 100 / 6));

  Play(R"(tap EnrollmentPanel/Item1UpgradeButton
          expect Item1ScrollBarText 12
          hold EnrollmentPanel/Item2UpgradeButton 8
          until EnrollmentPanel/Item2UpgradeButtonMax 0)");
  EXPECT_TRUE(campus::Parking::Instance().isReachMaxAdvertiseLevel());
}

TEST_F(AreaPanelsTest, TheStationPanelReportsEachPressOnceAndTellsTheTutorial) {
  Hub().OpenTrainPanel();
  EXPECT_EQ(NewGuideHelper::command(), NewGuideHelper::Command::OnTrainPanelOpen);
  // A single tap reports the level it reached, l=2. The long hold buys up to 100%, where the
  // button disappears, yet it leaves just one event.
  Play(R"(tap Item1UpgradeBtn
          event game_station_upgrade_click l=2
          hold Item2UpgradeBtn 4
          expect Item2Percent "100%"
          gone Item2UpgradeBtn
          events 1 game_train_upgrade_click
          tap TrainPanel/CloseBtn)");
  EXPECT_EQ(NewGuideHelper::command(), NewGuideHelper::Command::OnTrainPanelClose);
  EXPECT_EQ(campus::Train::Instance().GetCurrentSpeedLevel(), 2);
}

TEST_F(AreaPanelsTest, StatisticsGainARowAndMoveTheBadgesWhileOpen) {
  Play(R"(tap AttributeBtn
          until AttributeLessonItem[1]/HighProfit
          gone LowProfit 0)");
  // The panel stays open during this unlock, so the new row and the moved badges must come from a
  // live update. Index 1 is row 2, which takes the high mark while row 1 changes to the low one.
  ShopBase::ShopList()[1]->Unlock(true);
  Play(R"(until AttributeLessonItem[2]/HighProfit 1.1
          until AttributeLessonItem[1]/LowProfit 0
          gone AttributeLessonItem[1]/HighProfit 0)");
}

TEST_F(AreaPanelsTest, EachClassroomAllowsOneMoreGateUpToEight) {
  Hub().OpenPortalPanel(0);
  // Two taps yield only one new gate: with a single classroom open the limit is 2. The build row
  // then names the second classroom, index 1, as the one to open next.
  Play("tap buildBtn 2");
  EXPECT_EQ(Portal::HasUnlockNum(), 2);
  Play(fmt::format("expect BuildItem/Desc has \"{}\"", GameCanvasManager::GetClassroomName(1)));
  Play(R"(tap UpgradeItem[2]/upgradeBtn
          expect UpgradeItem[2]/Level 2
          expect UpgradeItem[1]/Level 1
          back
          gone PortalPanel
          gone ExitPanel 0)");

  for (ShopBase* classroom : ShopBase::ShopList()) classroom->Unlock(true);
  // An index past the last gate must still open the panel. Six more gates on top of the 2 already
  // built make 8, and the build row goes away.
  Hub().OpenPortalPanel(99);
  Play(R"(tap buildBtn 6
          gone BuildItem
          expect PortalPanel/Portal has 8/8)");
}

// Two fingers land together on the build button and on the upgrade button of a row that the build
// remakes.
TEST_F(AreaPanelsTest, AFingerOnARowThatABuildRemadeBuysNothing) {
  for (ShopBase* classroom : ShopBase::ShopList()) classroom->Unlock(true);
  Hub().OpenPortalPanel(0);
  Play("tap buildBtn\nwait 1");
  const auto reach = [](const char* path) {
    return playtest::TouchPoint(*playtest::FindShown(path)).value();
  };
  // Both points are taken before the first press, since the build replaces the rows and their
  // buttons.
  const std::array fingers{reach("PortalPanel/buildBtn"),
                           reach("PortalPanel/UpgradeItem[2]/upgradeBtn")};
  // Both presses are fed before the step, so one frame receives them together. The lifts follow
  // after the rows have been remade.
  for (int finger = 0; finger < 2; ++finger) Input::FeedPointerDown(finger, fingers.at(finger));
  game.Step();
  for (int finger = 0; finger < 2; ++finger) Input::FeedPointerUp(finger, fingers.at(finger));
  game.Wait(1);
  // The first gate, the one from the earlier tap and the one from this press make 3. Level 1 on
  // every gate shows that the second finger bought no upgrade.
  EXPECT_EQ(Portal::HasUnlockNum(), 3);
  for (const Portal* gate : Portal::PortalList()) EXPECT_EQ(gate->GetLevel(), 1);
}

TEST_F(AreaPanelsTest, ThePresidentPanelSellsOnlyTheNextClassroomAndChangesTabs) {
  // The game has been running since SetUp, so the test builds this panel into the scene and makes
  // the start call itself before opening it.
  scenes::BuildPresidentPanel(*engine::Scenes::Root().Get<scenes::GameScene>());
  PresidentAndAttributeController::Instance()->OnGameSceneStart();
  PresidentAndAttributeController::Instance()->OpenPanelPresident();

  // Classrooms are sold in order. The third is refused while only the first is open, and the same
  // button works at the end, once the second has been bought and both tabs have been visited.
  Play("tap PresidentScrollItem[3]/UnlockBtn");
  EXPECT_EQ(ShopBase::HasUnlockNum(), 1);
  Play(R"(tap PresidentScrollItem[2]/UnlockBtn
          until PresidentScrollItem[2]/UnlockedImg 0
          tap AttributeTabBtn
          wait 0.5
          covered PresidentScrollItem[3]/UnlockBtn
          until AttributeArea/AttributeLessonItem[2]/HighProfit
          fits PresidentAndAttributePanel
          tap PresidentTabBtn2
          wait 1
          tap PresidentScrollItem[3]/UnlockBtn)");
  EXPECT_EQ(ShopBase::HasUnlockNum(), 3);
}

}  // namespace
}  // namespace screens
