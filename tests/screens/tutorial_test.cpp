/*
 * Plays the tutorial step by step and breaks it off at awkward moments, to check that no step is
 * lost, repeated or left blocking the screen. Finished steps are kept as saved flags, so a test
 * plants the flags of the earlier steps, starts the game and brings about the condition of the
 * step it wants, such as enough money or classrooms. Restarts, kills and time in the background
 * then show whether the step resumes, ends or starts over. The tests of the first book also read
 * the analytics log, which outlives each kill, to see that its package begins once.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/config/game_config.h"
#include "foundation/save/user_info.h"
#include "platform/prefs/key_value_store.h"
#include "playtest/sight.h"
#include "screens/tutorial/guide_dialogue.h"
#include "screens/tutorial/guide_pointer.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/cards/card_controller.h"
#include "store/items/store_item_ids.h"
#include "store/store_storage_controller.h"
#include "support/game_test.h"

namespace screens {
namespace {

using campus::ShopBase;
using campus::Wallet;
using foundation::GameConfig;
using platform::Prefs;

// The opening speaks eight lines before it offers the quest button, and one more inside the quest
// dialog.
constexpr int kLinesBeforeQuests = 8;

class TutorialTest : public support::GameTest {
 protected:
  // The options are read when the game starts, so they are changed here, before any test body
  // runs.
  TutorialTest() { game.options.miscSettings.clear(); }

  // Looked up anew on each call, since a reference kept over a restart would point into the
  // earlier run.
  static UserGuideController& Guide() { return *UserGuideController::Instance(); }

  // Waits for the Next mark before tapping. A tap on a line that is still being typed only fills
  // it in, so tapping sooner would leave the count of lines behind. With 0 lines it does nothing.
  void HearOut(int lines) {
    for (int line = 0; line < lines; ++line) {
      Play("until Dialog/Next 90\n tap Dialog/BigButton");
    }
  }

  // Call it before the game runs, since the flags have to be in the save when the start reads
  // them. The gift of money is marked as given too, so it does not add to a test's figures.
  void StartWithDone(std::initializer_list<const char*> steps) {
    for (const char* step : steps) Play(fmt::format("plant {}_IsFinishStatus 1", step));
    Play("plant NewUserAddMoney_IsGivenStatus 1\n start");
  }

  // The count includes the first classroom, which stands from the beginning. A count of 3 unlocks
  // indices 1 and 2, and a count of 1 unlocks nothing.
  static void BuildClassrooms(int count) {
    for (int index = 1; index < count; ++index) ShopBase::ShopList().at(index)->Unlock(true);
  }

  // From the third classroom to the first card of the free book's show.
  void TakeFirstBook() {
    StartWithDone({"Step1", "Step2", "Step3"});
    BuildClassrooms(3);
    // Ends while the card show is still open, so the caller decides whether to close it or to kill
    // the game in it.
    Play(R"(until ButtonHolder/StoreBtn 5
            tap ButtonHolder/StoreBtn
            until ButtonHolder/OtherText
            tap ButtonHolder/BuyBtn
            until OpenCardController/cardBackSprite)");
  }
};

TEST_F(TutorialTest, AnOpeningLeftAtAnyBeatStartsOverForTheSamePlayer) {
  game.Start();
  const std::string player = foundation::UserInfo::ID();
  const double gift = GameConfig::GetMscConfigValue<double>("NewUserAddMoneyNum");

  // Ten passes, 0 to 9. Passes 8 and 9 both hear eight lines, and pass 9 also opens the quest
  // dialog, so every beat of the opening is left once.
  for (int lines = 0; lines <= kLinesBeforeQuests + 1; ++lines) {
    SCOPED_TRACE(lines);
    HearOut(std::min(lines, kLinesBeforeQuests));
    if (lines > kLinesBeforeQuests) Play("tap ButtonHolder/QuestBtn");
    game.Wait(1);
    // A marker and a raised level that the next start has to drop. If either survived, the opening
    // would be running on top of an old game.
    Prefs().SetInt("left_over", 1);
    ShopBase::ShopList().front()->status.item_1_level = 7;
    // Even passes quit in the ordinary way; odd ones go to the background first and are then
    // killed. Both stay away ten minutes, and still no window of offline earnings may appear.
    Play(lines % 2 == 0 ? "restart 600" : "away 1\n kill 600");

    Play("until Dialog/Next 10\n unsaved left_over\n gone OfflineView 0");
    EXPECT_EQ(Guide().dialogue->currentDialogIndex, 0);
    EXPECT_EQ(foundation::UserInfo::ID(), player);
    // Exact equality: the gift is there once, neither added to the earlier one nor increased by
    // earnings.
    EXPECT_EQ(Wallet::Money(), gift);
    EXPECT_EQ(ShopBase::ShopList().front()->GetCurrentProductLevel(), 1);
  }
}

TEST_F(TutorialTest, ADamagedFlagOfTheOpeningDoesNotCostTheGame) {
  Play("plant Step1_IsFinishStatus 1\n diamonds 70");
  // One value is outside what the flag can be, the other is text where a number belongs. Both must
  // count as a finished opening, for reading them as unfinished would wipe the 70 diamonds.
  for (const char* damage : {"plant Step1_IsFinishStatus -1", "planttext Step1_IsFinishStatus 1"}) {
    Play(fmt::format("{}\n restart\n saved Diamond 70\n gone BlockClickMask 0", damage));
    // The flag is also written back as a plain 1, so later starts find it whole.
    EXPECT_EQ(Prefs().GetInt("Step1_IsFinishStatus"), 1);
  }
}

TEST_F(TutorialTest, EveryWayOutOfTheQuestDialogEndsTheOpeningAndSavesIt) {
  for (const char* way : {"tap QuestPanel/CloseBtn", "back", "tap QuestPanel/GoBtn",
                          "tap TopBanner/AddCoin\n tap StorePanel/CloseBtn"}) {
    SCOPED_TRACE(way);
    // Each way begins with the opening set back to unfinished, since the pass before has finished
    // it.
    Play("plant Step1_IsFinishStatus 0\n restart");
    HearOut(kLinesBeforeQuests);
    // Until the last line has been heard the back key must do nothing, first with the quest button
    // lifted and then inside the dialog. Otherwise the step could end early or the exit window
    // could open over it.
    Play(R"(covered MainPanel/SettingBtn
            back
            gone ExitPanel 0
            tap ButtonHolder/QuestBtn
            back)");
    EXPECT_FALSE(Guide().Step1_IsFinish());
    HearOut(1);
    Play(way);
    // After every exit the masks are gone and the arrow points to the upgrade. The [2] asks for a
    // second hand, which must not exist: the guide may point at the button only once.
    Play(R"(wait 3
            gone BlockClickMask 0
            gone ShadowMask 0
            until upgradeClassroomGuideArrow 0
            tap Classroom1
            until Item1UpgradeButton/BottomHand
            gone Item1UpgradeButton/BottomHand[2] 0)");
    EXPECT_FALSE(foundation::CameraController::Instance()->IsFollowing());
    // A kill gives the game no chance to save on its way out, so the flag must have been written
    // when the dialog closed.
    Play("kill\n saved Step1_IsFinishStatus 1\n gone BlockClickMask 0");
  }
}

TEST_F(TutorialTest, AForcedUpdateIsNotHiddenBehindTheOpening) {
  // Low enough to call up the update popup. Its button can be tapped only if the opening has not
  // covered it, and the opening must stay unfinished.
  game.options.device.appVersion = "0.0.1";
  Play("wait 3\n tap GeneralPopupPanel/MidYesBtn\n unsaved Step1_IsFinishStatus");
}

TEST_F(TutorialTest, ADialogueTypesItsLinesAndCallsBackInTurn) {
  StartWithDone({"Step1"});
  GuideDialogue& dialogue = *Guide().dialogue;
  std::string calls;
  // The callback opens another dialogue while the first is ending. The closing of the first must
  // not hide the second or drop its callback.
  dialogue.ShowDialogue(2, {&dialogue, [&] {
                              calls += "first ";
                              dialogue.ShowDialogue(1, {&dialogue, [&] { calls += "second"; }});
                            }});
  const auto shown = [] { return *playtest::TextOf(Find("Dialog/Content")); };
  // Long enough for the typing to have begun but not to have ended, so the text shown is still
  // short of the full line.
  game.Wait(0.6);
  EXPECT_NE(shown(), GameConfig::GetTranslation("guide_1"));
  // During typing a click completes the line and does not go on to the next, which is why two
  // lines are still to be heard below.
  dialogue.OnClickDialogue();
  EXPECT_EQ(shown(), GameConfig::GetTranslation("guide_1"));

  HearOut(2);
  EXPECT_EQ(calls, "first ");
  HearOut(1);
  EXPECT_EQ(calls, "first second");
  // The main screen stays covered after the last line. The dialogue does not lift that cover; it
  // is left to whoever showed it.
  Play("gone Dialog 0\n covered MainPanel/QuestBtn");
}

TEST_F(TutorialTest, AnIsolatedButtonKeepsItsPlaceThroughAResizeAndGoesBackToIt) {
  StartWithDone({"Step1"});
  const engine::Node& city = Find("MainPanel/CityBtn");
  // The place among the siblings decides what is drawn over what, so it has to be restored along
  // with the parent.
  const int order = city.SiblingIndex();
  Guide().pointer->IsolateUIButton(UIButtonTarget::MainPanelCity, true, nullptr, 0);
  // The window changes size while the button is away from its panel, so a position remembered from
  // before would be wrong when it returns.
  Play("wait 0.2\n resize 1400x500\n wait 0.2\n covered MainPanel/StoreBtn");
  const engine::Vec2 lifted = city.Position();

  Play("hold ButtonHolder/CityBtn 3\n until CityPanel2\n gone BlockClickMask 0\n gone Hand 0");
  // The same node was moved and not copied, which is why the reference taken at the start still
  // serves here.
  EXPECT_EQ(city.Parent(), &Find("MainPanel"));
  EXPECT_EQ(city.SiblingIndex(), order);
  EXPECT_LT(engine::Distance(city.Position(), lifted), 0.1f);
}

TEST_F(TutorialTest, TheFirstRewardWaitsForOpenWindowsAndSurvivesAQuickClose) {
  StartWithDone({"Step1"});
  Play("tap MainPanel/SettingBtn");
  // Level 50 makes the reward due while the settings are open. The guide has to wait until they
  // are closed before it blocks the screen.
  ShopBase::ShopList().front()->status.item_1_level = 50;
  Play(R"(wait 3
          gone BlockClickMask 0
          tap NewSettingPanel/CloseBtn
          until ButtonHolder/QuestBtn
          restart
          tap ButtonHolder/QuestBtn
          back
          wait 1
          gone BlockClickMask 0
          saved Step2_IsFinishStatus 1
          tap MainPanel/QuestBtn
          tap QuestPanel/GetAwardBtn)");
}

TEST_F(TutorialTest, TheSecondClassroomResumesAfterARestartAndEndsAtOnceWhenItStands) {
  StartWithDone({"Step1", "Step2"});
  // The restart comes when the dialogue has appeared but no line has been heard, so the step must
  // speak again from its line.
  Play("money 1e30\n until Dialog 5\n restart");
  HearOut(1);
  Play("until newClassroomGuideArrow\n restart");
  // The classroom is built behind the guide's back, and the step has to notice it and end without
  // a word. Two classrooms do not bring on the store step, which the other tests reach with three.
  BuildClassrooms(2);
  Play("wait 3\n saved Step3_IsFinishStatus 1\n gone Dialog 0\n unsaved StepStore_IsFinishStatus");
}

TEST_F(TutorialTest, TheFirstBookCannotBeLostByClosingOrScrollingTheStore) {
  StartWithDone({"Step1", "Step2"});
  BuildClassrooms(3);
  // Backing out of the store and dragging its page must leave the free book within reach. The
  // package's event and button may come only once the card show is closed, and each event only
  // once.
  Play(R"(until ButtonHolder/StoreBtn 5
          restart
          until ButtonHolder/StoreBtn 5
          # The step before it falls due meanwhile.
          money 1e30
          wait 5
          tap ButtonHolder/StoreBtn
          back
          wait 1
          gone BlockClickMask 0
          tap MainPanel/StoreBtn
          wait 0.25
          drag screen 0 -45 0.1
          wait 2
          tap ButtonHolder/BuyBtn
          until OpenCardController/cardBackSprite
          event iap_guide_3
          wait 1
          events 0 novice_kit_show
          gone MainPanel/Package2Btn 0
          tapuntil OpenCardController/NightSky OpenCardController/closeBtn 60
          tap OpenCardController/closeBtn
          saved StepStore_IsFinishStatus 1
          events 1 iap_guide_4
          events 1 novice_kit_show
          until MainPanel/Package2Btn)");
  EXPECT_FALSE(Guide().StepStore_IsRunning);
}

// The cards are flushed as the show opens; a kill in it must not bring the free book back.
TEST_F(TutorialTest, AKillDuringTheFirstBooksShowGoesOnFromTheGrant) {
  TakeFirstBook();
  // Goes through the controller's instance on every call, so it also counts correctly after the
  // kill has replaced the game.
  const auto ownedCopies = [] {
    int copies = 0;
    for (const store::Card& card : store::CardController::Instance().cards) {
      copies += card.GetOwnedCardNum();
    }
    return copies;
  };
  const int copies = ownedCopies();
  // The cards are already owned while the show is still running. Without this check, an equal
  // count of 0 would pass below.
  ASSERT_GT(copies, 0);
  Play(R"(events 0 novice_kit_show
          kill
          saved StepStore_IsFinishStatus 1
          # The step ended with the grant, and its package starts with the scene.
          events 1 novice_kit_show
          until MainPanel/Package2Btn
          wait 5
          gone ButtonHolder/StoreBtn 0
          money 1e30
          until Dialog 5)");
  // Equality catches both faults at once: cards lost in the kill and a book granted twice.
  EXPECT_EQ(ownedCopies(), copies);
  EXPECT_FALSE(Guide().StepStore_IsRunning);
}

// When a kill comes, counted from the close of the first book's show; below zero is just before it.
class FirstBookKillTest : public TutorialTest, public testing::WithParamInterface<double> {
 protected:
  // The time of the package's last change of status, or kNever as long as it has not begun. An
  // unchanged time after later starts means that it was not begun again.
  static std::int64_t PackageBegan() {
    return store::StoreStorageController::Instance()->GetStoreItemLastChangeStatusTimeStamp(
        store::kNewbiePackageId);
  }

  // The tutorial's events of the first book and its package, in the order they were sent.
  std::vector<std::string> GuideEvents() const {
    // The log lies in the game's folder and gathers one JSON object a line over all the runs of a
    // test, so repeats after a kill show up here.
    std::ifstream file(game.options.folder / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
      const std::string name = nlohmann::json::parse(line).at("name");
      if (name.starts_with("iap_guide_") || name == "novice_kit_show") names.push_back(name);
    }
    return names;
  }
};

TEST_P(FirstBookKillTest, ThePackageBeginsOnceWhereverTheKillComes) {
  const double secondsAfterClose = GetParam();
  TakeFirstBook();
  Play("tapuntil OpenCardController/NightSky OpenCardController/closeBtn 60");
  std::vector<std::string> sent = {"iap_guide_1", "iap_guide_2", "iap_guide_3"};
  std::int64_t began = store::StoreStorageController::kNever;
  // The value -1 skips the close altogether, and the kill below falls into the open show.
  if (secondsAfterClose >= 0) {
    Play("tap OpenCardController/closeBtn");
    game.Wait(secondsAfterClose);
    began = PackageBegan();
    ASSERT_NE(began, store::StoreStorageController::kNever);
    // The package is announced before the step's last event.
    sent.insert(sent.end(), {"novice_kit_show", "iap_guide_4"});
  }

  // An hour away brings the offline earnings, whose window holds back the start's own flush. Cut
  // short before its end, the step begins the package with this start.
  Play("kill 3600\n until OfflineView 3");
  // Nothing had begun before the kill, so the time is taken from the start that followed. That
  // start does not send iap_guide_4, which belongs to closing the show.
  if (secondsAfterClose < 0) {
    began = PackageBegan();
    sent.push_back("novice_kit_show");
  }
  // The second kill shows that the outcome of the start before it was saved and is not worked out
  // again.
  Play("kill\n wait 3\n saved StepStore_IsFinishStatus 1\n until MainPanel/Package2Btn");
  EXPECT_THAT(GuideEvents(), testing::ElementsAreArray(sent));
  EXPECT_EQ(PackageBegan(), began);
  EXPECT_FALSE(Guide().StepStore_IsRunning);
}

INSTANTIATE_TEST_SUITE_P(AroundTheShowsClose, FirstBookKillTest,
                         testing::Values(-1, 0, 0.5, 1, 2, 3),
                         [](const testing::TestParamInfo<double>& info) {
                           // Test names may hold only letters, digits and underscores, so -1 and
                           // 0.5 cannot stand as they are: 0.5 becomes After500ms.
                           if (info.param < 0) return std::string("JustBefore");
                           return fmt::format("After{}ms", std::lround(info.param * 1000));
                         });

TEST_F(TutorialTest, TheSecondCityEndsWithTheMapAndNotWithAnotherCitysWindow) {
  StartWithDone({"Step1", "Step2", "Step3", "StepStore"});
  Play("money 1e30\n until Dialog 5\n restart");
  HearOut(1);
  Play("tap ButtonHolder/CityBtn");
  HearOut(2);
  // Closing the window of another city leaves the step open; closing the map ends it.
  Play(R"(tap CityPanel2/City1/BigButton
          wait 6
          gone CityDetailWindow/BottomHand 0
          tap CityDetailWindow/CloseBtn
          wait 1
          unsaved Step4_IsFinishStatus
          tap CityPanel2/CloseBtn
          saved Step4_IsFinishStatus 1)");
  EXPECT_TRUE(foundation::CameraController::Instance()->UpdateActived);

  // With two cities unlocked the step has nothing left to teach, so an unfinished flag must not
  // bring its dialogue back.
  Play(
      "plant Step4_IsFinishStatus 0\n plant HasUnlockCityNum 2\n restart\n wait 5\n gone Dialog 0");
}

TEST_F(TutorialTest, EveryTargetButThePresidentsIsAButtonOfTheScene) {
  StartWithDone({"Step1"});
  using enum UIButtonTarget;
  // Relies on none being the last value and on the values running from 0 without gaps.
  for (int value = 0; value <= static_cast<int>(none); ++value) {
    const auto target = static_cast<UIButtonTarget>(value);
    const bool isNothing = target == PresidentBuild || target == PresidentClose || target == none;
    EXPECT_EQ(GetUIButtonObject(target) == nullptr, isNothing) << value;
  }
}

}  // namespace
}  // namespace screens
