/*
 * Checks the quest chain from configured goal to paid reward, together with the button, panel and
 * tracker that show it. Quests added by a test go into the fixture's sections, which are laid over
 * the game data at every start, so they have to be in place before the first Play or Start. The
 * test then moves the wallet, the campus or a counter and compares what the controller, the screen
 * and the saved values say. The controller is one shared instance, and the number of finished
 * quests decides which quest is current.
 */
#include <gmock/gmock.h>

#include "campus/areas/parking.h"
#include "campus/areas/train.h"
#include "campus/cities/city_chain.h"
#include "campus/cities/city_panel2_controller.h"
#include "foundation/config/config_value.h"
#include "foundation/config/game_config.h"
#include "foundation/guide/new_guide_helper.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/rewards_fixture.h"

namespace rewards {
namespace {

using campus::ShopBase;
using foundation::GameConfig;
using foundation::NewGuideHelper;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class QuestTest : public RewardsFixture {
 protected:
  static QuestController& Quests() { return QuestController::Instance(); }

  // A guide quest and a plain one after it; the tracker shows the first, unfinished.
  void TrackGuideQuest(const char* context, const char* parameter, double value) {
    // AddQuest returns a reference to the stored entry, so update puts the guide fields into the
    // quest itself.
    AddQuest(context, parameter, value)
        .update({{"is_guide", true}, {"desc_img", 99}, {"description2", "quest_guide_1"}});
    // The tests that call this hand out at most 1e13 coins, so this goal stays unmet. Having no
    // is_guide, it lets a test see the tracker leave once the guide quest is paid.
    AddQuest("GLOBAL", "reach_money", 1e30);
    // Without the switch, and past the tutorial by its flags.
    game.options.miscSettings["user_guide_close"] = false;
    Play(R"(plant Step1_IsFinishStatus 1
            plant Step2_IsFinishStatus 1
            until SmallQuestPanel/Btn
            gone SmallQuestPanel/Done)");
  }
};

TEST_F(QuestTest, EachGoalIsMetByItsOwnStepAndPaysOnce) {
  struct Goal {
    const char* context;
    const char* parameter;
    double value;
    // What GetTargetValue must return, which can differ from the configured value: the dormitory
    // goal turns 2 into 12, and build_lesson2 turns 9 into 1.
    double target;
    // Only lambdas without captures convert to this plain pointer, so the steps work through
    // static calls and shared instances.
    void (*meet)();
  };
  const Goal goals[] = {
      {"GLOBAL", "reach_money", 1e20, 1e20, [] { Wallet::SetMoney(1e20); }},
      {"GLOBAL", "reachlevel_dormitory", 2, 12,
       [] { campus::Parking::Instance().UpgradeParkingLevel(); }},
      {"GLOBAL", "build_lesson2", 9, 1, [] { ShopBase::ShopList()[1]->Unlock(true); }},
      {"GLOBAL", "reachlevel_lesson11", 2, 2,
       [] { ShopBase::ShopList()[10]->UpgradeProductLevel(true); }},
      {"GLOBAL", "reachemployee_train", 2, 2, [] { campus::Train::Instance().UpgradeCabinNum(); }},
      {"GLOBAL", "reach_evolution", 1, 1, [] { campus::CityChain::SetHasUnlockCityNum(2); }},
      {"QUEST", "attendedcustomers_lesson2", 1, 1, [] { Quests().OnLessonFinishTeachStudent(1); }},
      {"QUEST", "attendedcustomers_lesson3", 1, 1, [] { Quests().OnLessonFinishTeachStudent(2); }},
      {"QUEST", "trucks_collected", 1, 1,
       [] { NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClickShop); }},
  };
  for (const Goal& goal : goals) AddQuest(goal.context, goal.parameter, goal.value);
  Play("plant _hasShowRegisterPopupStatus 1\ndiamonds 0");

  for (const Goal& goal : goals) {
    SCOPED_TRACE(goal.parameter);
    // A student taught at index 0 counts for lesson 1, which none of these goals asks for, so the
    // award below must still be refused. The goals for lesson2 and lesson3 are met through indexes
    // 1 and 2.
    Quests().OnLessonFinishTeachStudent(0);
    EXPECT_EQ(Quests().GetTargetValue(), goal.target);
    EXPECT_FALSE(Quests().ReceiveCurrentQuestAward());
    goal.meet();
    EXPECT_TRUE(Quests().ReceiveCurrentQuestAward());
  }
  EXPECT_EQ(Quests().currentQuest(), nullptr);
  EXPECT_FALSE(Quests().ReceiveCurrentQuestAward());
  // Nine quests at 7 gems each, counted from the planted zero, make 63. A quest paid twice would
  // raise that sum, and the restart shows that both numbers were really stored.
  Play("gone MainPanel/QuestBtn\nrestart\nsaved hasFinishQuestNum 9\nsaved Diamond 63");
}

// With 3000 coins the progress stops at the target of 2.50K. After the money drops to 0 the award
// button must pay nothing, and the second rise to 3000 must not raise the completion event again,
// so the count stays at 1.
TEST_F(QuestTest, CompletionIsRaisedOnceEvenWhenTheGoalIsLostAndMetAgain) {
  AddQuest("GLOBAL", "reach_money", 2500);
  Play(R"(money 3000
          tap MainPanel/QuestBtn
          expect QuestPanel/progress 2.50K/2.50K
          gone QuestPanel/Part2
          wait 1
          money 0
          wait 1
          tap QuestPanel/GetAwardBtn
          unsaved hasFinishQuestNum
          money 3000
          wait 1
          events 1 guide_quest_finished_1)");
}

TEST_F(QuestTest, ACloudDownloadReplacesTheCurrentQuest) {
  AddQuest("GLOBAL", "reach_money", 0);
  AddQuest("GLOBAL", "reach_money", 0);
  Play("wait 1\nplant hasFinishQuestNum 1");
  // The finished count was planted while the game was running, and the controller has to take it
  // up after this call. Ids count from 0 and events from 1, so a count of 1 selects test_1 and
  // reports guide_quest_finished_2. A goal of 0 coins is met without any further step.
  QuestController::ResetSavedValues();
  EXPECT_EQ(Quests().currentQuest()->id, "test_1");
  Play("event guide_quest_finished_2");
}

TEST_F(QuestTest, UnknownWordsAreLoggedAndReplaced) {
  // Both the lesson number and the reward word are unknown here. Each is logged once and gets a
  // fallback, the first lesson and a money reward, while the kind of goal is kept.
  AddQuest("GLOBAL", "reachlevel_lesson12", 1)["reward_resource"] = "cake";
  game.Start();
  EXPECT_EQ(Quests().currentQuest()->rewardType, QuestRewardType::MONEY);
  EXPECT_EQ(Quests().currentQuest()->goal, QuestGoal::reachlevel_lesson);
  EXPECT_EQ(Quests().currentQuest()->lessonIndex, 0);
  EXPECT_THAT(Logged("Wrong Quest"), SizeIs(2));
}

// The tick follows the goal both ways until the award is taken: 950 coins set it, 0 removes it,
// 950 set it again with the status held at 900/900. The next quest is a plain one, so the tracker
// goes away with the award.
TEST_F(QuestTest, TheTrackerFollowsGuideQuestsAndLeavesWithThem) {
  TrackGuideQuest("GLOBAL", "reach_money", 900);
  Play(R"(expect SmallQuestPanel/Content "Save up 900 coins"
          money 950
          until SmallQuestPanel/Done
          money 0
          gone SmallQuestPanel/Done
          money 950
          until SmallQuestPanel/Done
          expect SmallQuestPanel/Status 900/900
          tap SmallQuestPanel/Btn
          event guide_quest_tip finished=1
          until QuestPanel/Part2
          tap QuestPanel/GetAwardBtn
          event guide_quest_receive_1
          wait 2
          gone QuestPanel
          gone SmallQuestPanel)");
}

TEST_F(QuestTest, TheTrackerKeepsTheTickOfAFinishedQuestAcrossAReload) {
  // A counter goal, which a new city leaves as it was.
  TrackGuideQuest("QUEST", "trucks_collected", 1);
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClickShop);
  Play("until SmallQuestPanel/Done");

  const std::vector<std::pair<const char*, std::function<void()>>> reloads{
      {"city change",
       [this] {
         Wallet::SetMoney(1e13);
         ASSERT_TRUE(campus::CityPanel2Controller::Instance()->UnlockNewCity());
         game.Step();
       }},
      {"language change", [this] { ReloadScene(); }}};
  // The award is left untaken, so the second reload starts from the same finished quest as the
  // first.
  for (const auto& [name, reload] : reloads) {
    SCOPED_TRACE(name);
    reload();
    Play(
        "until SmallQuestPanel/Btn\nexpect SmallQuestPanel/Status 1/1\nuntil SmallQuestPanel/Done");
  }
}

// A new city takes the classroom back to its first lesson, so the goal met in the last one is not
// met any more, though its completion was raised in this run.
TEST_F(QuestTest, TheTrackerTicksAGoalOnlyWhileItIsMetInTheNewCity) {
  TrackGuideQuest("GLOBAL", "reachlevel_lesson1", 5);
  // The campus and its classrooms are built anew with the scene.
  const auto teachTheFifthLesson = [] { ShopBase::ShopList().front()->status.item_1_level = 5; };
  teachTheFifthLesson();
  Play("until SmallQuestPanel/Done\nexpect SmallQuestPanel/Status 5/5");

  Wallet::SetMoney(1e13);
  ASSERT_TRUE(campus::CityPanel2Controller::Instance()->UnlockNewCity());
  game.Step();
  Play(R"(until SmallQuestPanel/Btn
          expect SmallQuestPanel/Status 1/5
          wait 1
          gone SmallQuestPanel/Done 0)");

  // The goal can be met again in the new city, and only then is the award taken and the finished
  // count saved as 1.
  teachTheFifthLesson();
  Play(R"(until SmallQuestPanel/Done
          expect SmallQuestPanel/Status 5/5
          tap SmallQuestPanel/Btn
          tap QuestPanel/GetAwardBtn
          saved hasFinishQuestNum 1)");
}

// No quest is added here, so the fixture's patch leaves the shipped chain in both data variants as
// it is. Unknown words fall back to defaults instead of failing, which is why the log is checked
// at the end. The second description is looked up for guide quests alone.
TEST_F(QuestTest, EveryShippedQuestParsesAndHasItsTexts) {
  game.Start();
  auto& documents = foundation::TextAssetHelper::Instance();
  for (const Json& variant : {documents.game_data0.Parse(), documents.game_data1.Parse()}) {
    const foundation::ConfigValue data("game data", variant["gameData"]);
    for (const std::string& id : data["questOrder"].As<std::vector<std::string>>()) {
      const Quest quest = Quest::From(data["quests"][id]);
      EXPECT_EQ(quest.id, id);
      EXPECT_THAT(GameConfig::GetTranslation(quest.description, {"1"}),
                  Not(StartsWith("MissTrans")));
      if (!quest.IsGuide()) continue;
      EXPECT_THAT(GameConfig::GetTranslation(quest.description2), Not(StartsWith("MissTrans")));
    }
  }
  EXPECT_THAT(Logged("Wrong Quest"), IsEmpty());
}

}  // namespace
}  // namespace rewards
