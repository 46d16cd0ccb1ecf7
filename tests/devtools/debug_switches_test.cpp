// Each developer switch is tried off and on, in a fresh game.
#include "campus/areas/shop_base.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_config.h"
#include "foundation/save/user_info.h"
#include "rewards/boosts/boost_status.h"
#include "rewards/quests/quest_panel_controller.h"
#include "rewards/visitor/car_data.h"
#include "scenes/debug/debug_overlays.h"
#include "screens/debug/canvas_debug.h"
#include "screens/debug/debug_view.h"
#include "screens/debug/inner_log_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "support/game_test.h"

namespace screens {
namespace {

using campus::ShopBase;
using campus::Wallet;
using foundation::GameConfig;

// The test parameter is the state of the switch, so each body runs twice and compares with On()
// where the two runs differ. StartWith writes the setting in both runs, false as well as true, and
// does so before the game starts.
class DebugSwitchTest : public support::GameTest, public testing::WithParamInterface<bool> {
 protected:
  static bool On() { return GetParam(); }
  void StartWith(const std::string& setting) {
    game.options.miscSettings[setting] = On();
    game.Start();
  }
  // A node that does not exist counts as not shown, so a false result covers both a screen that
  // was never made and one that is hidden.
  static bool IsShown(std::string_view path) {
    const engine::Node* node = engine::Scenes::Find(path);
    return node && engine::IsShown(*node);
  }
};

INSTANTIATE_TEST_SUITE_P(, DebugSwitchTest, testing::Bool(),
                         [](const auto& state) { return state.param ? "On" : "Off"; });

TEST_P(DebugSwitchTest, InGameDebugMakesOneConsoleHoweverOftenTheSceneLoads) {
  StartWith("InGameDebug");
  // The console sits among the persistent nodes, which a reload leaves in place, so a second scene
  // load that made another one would bring the count to 2.
  ReloadScene();
  EXPECT_EQ(engine::Scenes::Persistent().GetAllInChildren<DebugView>().size(), On() ? 1u : 0u);
  EXPECT_EQ(IsShown("InnerLog/ShowBtn"), On());
  EXPECT_FALSE(IsShown("CanvasDebug"));
}

TEST_P(DebugSwitchTest, AddMoneyShowsTheMoneyDiamondAndQuestButtons) {
  StartWith("debug_add_money_btn");
  EXPECT_EQ(GameConfig::hasAddMoneyButton(), On());
  EXPECT_EQ(IsShown("DebugAddMoneyBtn"), On());
  EXPECT_EQ(IsShown("DebugAddDiamondBtn"), On());
  // The quest panel is not opened until further down, so this compares the button's own active
  // flag and not whether it can be seen.
  EXPECT_EQ(Find("DebugNextQuest").ActiveSelf(), On());
  if (!On()) return;

  Play("money 0\n diamonds 0\n tap DebugAddMoneyBtn\n tap DebugAddDiamondBtn");
  EXPECT_EQ(Wallet::Money(), 100'010);
  EXPECT_EQ(Wallet::Diamond(), 1010);
  rewards::QuestPanelController::Instance()->Show();
  Play("tap DebugNextQuest\n saved hasFinishQuestNum 1");
}

TEST_P(DebugSwitchTest, AddCardShowsButtonsOnTheCards) {
  StartWith("debug_add_card_btn");
  store::MagicCardPanelController::Instance()->Show();
  // With the switch off, the same second has to pass first; otherwise a button that appears late
  // would go unnoticed.
  Play(On() ? "until MagicCardPanel/DebugAddBtn 1" : "wait 1\n gone MagicCardPanel/DebugAddBtn 0");
}

TEST_P(DebugSwitchTest, AdPopupHidesOffersAHundredthAsLong) {
  StartWith("debug_ad_popup_active");
  rewards::BoostStatus offer(rewards::BoostType::BUS);
  // Equal bounds leave the delay no room to vary. A hundredth of 250 is 2.5, and the expected 2
  // shows that the fraction is dropped.
  offer.boostConfig.min_delay = offer.boostConfig.max_delay = 250;
  EXPECT_EQ(offer.GetHideTime(), On() ? 2 : 250);
}

TEST_P(DebugSwitchTest, CarActiveMakesEveryWaitTwoSeconds) {
  StartWith("debug_car_active");
  for (rewards::CarData* car : std::initializer_list<rewards::CarData*>{
           &rewards::VanData::Instance(), &rewards::VipCarData::Instance()}) {
    // Comparing with On() also demands that neither wait is 2 seconds while the switch is off.
    EXPECT_EQ(car->GetStartTime() == 2, On());
    EXPECT_EQ(car->GetWaitTime() == 2, On());
  }
}

TEST_P(DebugSwitchTest, LessonUpgradeRedrawsTheClassroomsAtOnce) {
  StartWith("debug_lesson_upgrade_an_change_scene");
  Play("money 1e30");
  ShopBase& area = *ShopBase::ShopList()[0];
  const auto& teachers =
      campus::LessonsController::Instance()->getLessonById(0)->teachersBuildingConfig;
  // No frame passes between the upgrades and the check below, so level 2 is seen only if the
  // classroom is redrawn within the call itself.
  area.UpgradeEmployeeNum(true);
  ASSERT_TRUE(area.UpgradeProductLevel(false));
  EXPECT_EQ(teachers->CurrentLevel, On() ? 2 : 1);
}

TEST_P(DebugSwitchTest, MaxLevelFillsANewClassroomAndSparesTheRatePrompt) {
  // The saved city number has to be planted before the start, so that the game already finds it
  // when it loads.
  Play("plant HasUnlockCityNum 2");
  StartWith("debug_max_level_when_unlock");
  Play("money 1e30\n wait 4\n look OutsideButton2\n tap OutsideButton2\n wait 0.6");
  const ShopBase& built = *ShopBase::ShopList()[1];
  EXPECT_EQ(built.isReachMaxProductLevel(), On());
  EXPECT_EQ(built.isReachMaxEmployeeNum(), On());

  // Unlocking the third classroom is what brings up the rate prompt in the run without the switch;
  // the second that follows gives it time to appear.
  ASSERT_TRUE(ShopBase::ShopList()[2]->Unlock(false));
  game.Wait(1);
  EXPECT_EQ(IsShown("RateDialog"), !On());
}

TEST_P(DebugSwitchTest, UserGuideCloseSparesTheOpeningAndTheStartingMoney) {
  game.options.miscSettings["NewUserAddMoneyNum"] = 123.0;
  StartWith("user_guide_close");
  EXPECT_EQ(Wallet::Money(), On() ? 0 : 123);
  // Until returns whether the dialog came within 20 seconds, so with the switch on the whole time
  // has to pass without it.
  EXPECT_EQ(game.Until([] { return IsShown("Dialog/BigButton"); }, 20), !On());
}

using DebugOverlayTest = support::GameTest;

TEST_F(DebugOverlayTest, TheWhitelistBringsUpTheConsoleWithoutTheSwitch) {
  using services::RemoteConfigManager;
  game.Start();
  game.Wait(1);
  // Makes sure that the console is absent at first, so that its button after the reload can only
  // come from the player's ID in the list.
  ASSERT_FALSE(InnerLogManager::Instance()->InnerLog);
  (*RemoteConfigManager::Instance()
        ->configDefaults)[RemoteConfigManager::KeyDebugAddMoneyUserList] =
      R"({"gaid":[],"fbid":[],"userid":[")" + foundation::UserInfo::ID() + "\"]}";
  ReloadScene();
  Play("tap InnerLog/ShowBtn\n until DebugAddMoneyBtn");
  // The angle brackets have to reach the label as plain text and not be taken for markup.
  engine::Log::Warning("a <b>line");
  Play(R"(expect InnerLog/Lines has "[warning] a <b>line")");
  Play("tap InnerLog/ClearBtn");
  EXPECT_THAT(Find("InnerLog/Lines").Get<engine::Label>()->Text(),
              testing::Not(testing::HasSubstr("a <b>line")));

  CanvasDebug::SetToken("abc");
  Play(R"(tap TokenBtn
          expect CanvasDebug/status "has received token"
          expect TokenInputField/Typed "abc"
          tap CanvasDebug/CloseBtn
          gone CanvasDebug)");
}

TEST_F(DebugOverlayTest, TheOverlayDropsTheOlderHalfOfALongBufferBetweenCharacters) {
  game.options.miscSettings["InGameDebug"] = true;
  game.Start();
  DebugView& overlay = *DebugView::Instance();
  const auto umlauts = [](int count) {
    // The letter takes two bytes in UTF-8, so a limit or a cut counted in bytes would give other
    // lengths than those expected below, or split a letter.
    std::string text;
    while (count-- > 0) text += "ü";
    return text;
  };
  // With their line breaks the first two make 10000 characters, which is not too many yet.
  overlay.Log(umlauts(9995));
  overlay.Log("a");
  overlay.LogFormat("{1}{0}", {"c", "b"});
  EXPECT_EQ(overlay.DebugText->Text(), "\n\n" + umlauts(9995) + "\n\na\n\nbc");
  overlay.Log("d");
  // The text is measured before the new line is added. It holds 2 + 9995 + 3 + 4 = 10004
  // characters, over the limit of 10000, so half of them, 5002, go: the two leading line breaks
  // and 5000 letters. That leaves 4995 letters, and only then does "d" follow.
  EXPECT_EQ(overlay.DebugText->Text(), umlauts(4995) + "\n\na\n\nbc\n\nd");

  Play("tap DebugView/ShowBtn\n tap DebugView/ClearBtn");
  overlay.Log("e");
  EXPECT_EQ(overlay.DebugText->Text(), "\n\ne");
}

TEST_F(DebugOverlayTest, AnOverlayThatForbidsDebuggingHidesAndSilencesTheLog) {
  game.Start();
  // No switch is set in this test, so the overlay is put into the scene by hand, with its flag
  // cleared while it is being built.
  engine::Scenes::Root().Instantiate([](engine::Node& node) {
    scenes::BuildDebugView(node);
    node.Get<DebugView>()->AllowDebugging = false;
  });
  ReloadScene();
  DebugView::Instance()->Log("unheard");
  EXPECT_FALSE(Find("DebugView").ActiveSelf());
  EXPECT_THAT(Logged("unheard"), testing::IsEmpty());
}

}  // namespace
}  // namespace screens
