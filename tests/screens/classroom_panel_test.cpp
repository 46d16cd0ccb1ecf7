/*
 * Plays through the classroom panel: buying levels by tap and hold, the three upgrade tracks, the
 * lesson steps, the arrows between classrooms and the hint about holding. Each test sets up money
 * or levels, opens the panel for a classroom index and works it by script. Outcomes are read from
 * the screen, from the panel's own objects and from the classroom's state. What is set before Open
 * is what the panel shows first.
 */
#include <fmt/core.h>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/hub/game_canvas_manager.h"
#include "screens/classroom/lesson_bouns_item_panel.h"
#include "screens/classroom/lesson_panel.h"
#include "screens/classroom/lesson_panel_controller.h"
#include "support/game_test.h"

namespace screens {
namespace {

using campus::ShopBase;
using campus::Wallet;
using foundation::GameCanvasManager;

class ClassroomPanelTest : public support::GameTest {
 protected:
  void SetUp() override { Play("money 1e200"); }

  // The helpers look their objects up at each call, so they keep no pointer across a restart.
  static ShopBase& Room(int index) { return *ShopBase::ShopList()[index]; }
  static LessonPanel& View() { return *LessonPanelController::Instance()->lessonPanel; }
  static void Open(int index) { GameCanvasManager::Instance()->OpenLessonPanel(index); }
};

TEST_F(ClassroomPanelTest, HoldingBuysUntilTheMoneyRunsOutAndReportsOnce) {
  double fiveLevels = 0;
  // GrowthCost(level) is the price of leaving that level, so the costs for 1 to 5 lead from level
  // 1 to level 6.
  for (int level = 1; level <= 5; ++level) fiveLevels += Room(0).config.GrowthCost(level);
  Wallet::SetMoney(fiveLevels + 0.5);
  Open(0);

  // The hold ends at level 6 because the half coin left over buys nothing more. The five purchases
  // make one event, which carries the level reached, and the first hold is remembered in the saved
  // values.
  Play(R"(hold Item1UpgradeButton 3
          expect LessonLevel "Lv.6"
          events 1 game_classroom_upgrade_click
          event game_classroom_upgrade_click i=0 l=6 c=1 s=0
          saved hasEverLongPress 1)");
  EXPECT_EQ(View().Item1UpgradeButton->node().Get<engine::Image>()->sprite.Name(),
            "ui/frames/button_grey");

  Play(R"(money 1e9
          wait 1.1
          tap Item1UpgradeButton
          expect LessonLevel "Lv.7")");
}

// Holding takes the second track to 5/5, where the plaque replaces its button and one event
// reports c=5. The third track is still at +0% and must go on selling.
TEST_F(ClassroomPanelTest, ATrackAtItsTopShowsThePlaqueAndTheOthersGoOn) {
  Open(0);
  Play(R"(hold Item2UpgradeButton 3
          expect LessonPanel/Attr3Value "5/5"
          gone LessonPanel/Item2UpgradeButton
          until LessonPanel/Item2UpgradeButtonMax
          events 1 game_classroom_teacher_click c=5
          expect Item3Precent "+0%"
          tap Item3UpgradeButton
          expect Item3Level 1
          expect Item3Precent != "+0%")");
}

TEST_F(ClassroomPanelTest, ABonusStepBringsTheNextLessonAndLightsItInTheList) {
  const int stepLevel = Room(0).GetProductNextBounsLevel();
  // One level short of the step, the bar is more than half full. The next purchase reaches the
  // step, which changes the lesson's name and icon and sets the bar back to 0.
  Room(0).status.item_1_level = stepLevel - 1;
  Open(0);
  EXPECT_GT(View().CurrentLevelScrollbar->Value(), 0.5f);

  Play("tap Item1UpgradeButton");
  Play(fmt::format("expect LessonPanel/LessonName \"{}\"", GameCanvasManager::GetLessonName(0, 1)));
  EXPECT_EQ(View().LessonIcon->sprite, GameCanvasManager::Instance()->GetLessonIcon(0, 1));
  EXPECT_EQ(View().CurrentLevelScrollbar->Value(), 0);

  Play(fmt::format(R"(tap LessonBonusBtn
                      expect LessonBonusItem[2]/Level {0}
                      event game_classroom_info_click i=0 l={0})",
                   stepLevel));
  const auto list = LessonBounsItemPanel::Instance();
  // Index 1 is the row that the script calls LessonBonusItem[2], the step just reached. The row
  // after it is still ahead and stays grey.
  EXPECT_EQ(list->LessonBonusItems[1]->Icon->material, list->NormalMat);
  EXPECT_EQ(list->LessonBonusItems[2]->Icon->material, list->GrayMat);
}

TEST_F(ClassroomPanelTest, ArrowsStayWithinTheBuiltClassrooms) {
  Open(0);
  Play(R"(gone LessonPanel/LeftButton
          gone LessonPanel/RightButton
          gone ChangeLesson
          tap LessonPanel/CloseBtn
          gone LessonPanel)");

  Room(1).Unlock(true);
  Open(0);
  // The resting place of a moving part, kept so that the page can be shown to end exactly where it
  // began.
  const engine::Vec2 home = View().AnimItem4->AnchoredPosition();
  // The second tap comes while the page is still moving.
  Play(R"(tap LessonPanel/RightButton 2
          wait 0.5
          events 1 game_classroom_next_click
          gone LessonPanel/RightButton
          tap Item1UpgradeButton)");
  // The purchase after the page change has to go to the second classroom, which rises from level 1
  // to 2.
  EXPECT_EQ(Room(1).GetCurrentProductLevel(), 2);
  EXPECT_EQ(View().AnimItem4->AnchoredPosition(), home);

  Play("tap LessonPanel/LeftButton");
  Play(fmt::format("expect LessonPanel/PanelTitle \"{}\"", GameCanvasManager::GetClassroomName(0)));
}

// Four taps bring no hint, the fifth does, and it leaves by itself after about five seconds. Six
// further taps do not bring it back. One hold is remembered across the restart, so five taps in
// the new run stay without a hint.
TEST_F(ClassroomPanelTest, TheFifthTapHintsAtHoldingUntilThePlayerHasHeld) {
  Open(0);
  Play(R"(tap Item1UpgradeButton 4
          gone LongPressRemind 0
          tap Item1UpgradeButton
          until LongPressRemind 0
          gone LongPressRemind 5.1
          tap Item1UpgradeButton 6
          gone LongPressRemind 0
          hold Item1UpgradeButton 1
          restart)");
  Open(0);
  Play(R"(tap Item1UpgradeButton 5
          gone LongPressRemind 0)");
}

}  // namespace
}  // namespace screens
