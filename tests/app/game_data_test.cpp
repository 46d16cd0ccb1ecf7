// What the code takes for granted of the shipped data, for both variants of the game data.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_chain.h"
#include "campus/research/diamond_upgrade_data.h"
#include "foundation/config/text_asset_helper.h"
#include "rewards/check_in/daily_check_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest.h"
#include "rewards/wishes/gift_load_data.h"
#include "store/cards/card_controller.h"
#include "store/store_data_wrapper.h"
#include "support/game_test.h"

namespace app {
namespace {

using namespace campus;
using namespace testing;
using foundation::ConfigValue;
using foundation::GameConfig;
using rewards::Quest;
using rewards::QuestGoal;

// For parameter 1 the text of the second variant takes the place of the first before the game
// starts, so the test bodies need not know which variant they check.
class GameDataTest : public support::GameTest, public WithParamInterface<int> {
 protected:
  void SetUp() override {
    BeforeStart([] {
      auto& documents = foundation::TextAssetHelper::Instance();
      if (GetParam() == 1) documents.game_data0.replacement = documents.game_data1.Text();
    });
    game.Start();
  }

  // The position in the answer is the position in "questOrder", which the tests below rely on when
  // they index it.
  static std::vector<Quest> Quests() {
    std::vector<Quest> quests;
    for (const ConfigValue& id : GameConfig::GameData()["questOrder"].Items()) {
      quests.push_back(Quest::From(GameConfig::GameData()["quests"][id.As<std::string>()]));
    }
    return quests;
  }
};

INSTANTIATE_TEST_SUITE_P(Variants, GameDataTest, Values(0, 1));

// These numbers are fixed in code or layout, so data that outgrows them has to fail here first.
TEST_P(GameDataTest, TracksFitTheBuildingsAndPanelsThatShowThem) {
  for (const ShopBase* room : ShopBase::ShopList()) {
    SCOPED_TRACE(room->GetID());
    const RoomConfig& config = room->config;
    // This is an ASSERT because front() and back() below need a list that is not empty.
    ASSERT_THAT(config.bonus_level, SizeIs(18));
    EXPECT_EQ(config.bonus_level.front(), 1);
    EXPECT_LE(config.bonus_level.back(), config.max_level);
    // Together with the two checks above, this puts every bonus level between 1 and the highest
    // level; equal neighbours would pass.
    EXPECT_TRUE(std::ranges::is_sorted(config.bonus_level));
    // The factors have to be whole and at least 1: 2.0 passes, 1.5 and 0.5 do not.
    EXPECT_THAT(
        config.bonus_parameter,
        AllOf(SizeIs(18), Each(Truly([](double f) { return f >= 1 && f == std::floor(f); }))));
    EXPECT_LE(room->GetMaxEmployeeNum(), 5);
  }
  EXPECT_LE(Train::Instance().GetMaxCabinNum(), 5);
  EXPECT_EQ(CityChain::MaxCityNum(), 10);
  EXPECT_EQ(DiamondUpgradeData::DiamondUpgradeConfigNum(), 24);
  EXPECT_THAT(rewards::MainADData::Instance().config().bonus, SizeIs(Ge(5)));
  EXPECT_THAT(rewards::DailyCheckManager::Instance()->DailyCheckList, SizeIs(7));

  const ConfigValue rolls = GameConfig::GameData()["bonusCars"];
  EXPECT_TRUE(rolls.Has("VANS"));
  for (int row = 0; row < 10; ++row) EXPECT_TRUE(rolls.Has("VIP_" + std::to_string(row))) << row;
}

// The order counts as much as the goals: each of the first six quests has to match its pair and
// call itself a guide.
TEST_P(GameDataTest, FirstQuestsAreThoseThatTheTutorialHelpsWith) {
  using enum QuestGoal;
  const std::vector<Quest> quests = Quests();
  const std::vector<std::pair<QuestGoal, int>> helped{
      {reachlevel_lesson, 0},    {attendedcustomers_lesson, 0}, {trucks_collected, 0},
      {reachlevel_dormitory, 0}, {reachemployee_train, 0},      {build_lesson, 1}};
  for (std::size_t index = 0; index < helped.size(); ++index) {
    // With a list that is too short, at() throws instead of reading past its end.
    const Quest& quest = quests.at(index);
    EXPECT_EQ(std::pair(quest.goal, quest.lessonIndex), helped[index]) << quest.id;
    EXPECT_TRUE(quest.IsGuide()) << quest.id;
  }

  // Adds up what it costs to take the first room from level 1 to the first quest's goal. For a
  // goal of 4 these are the costs at levels 1, 2 and 3. The money given to a new player has to
  // cover the sum, or the first quest could not be met with it alone.
  double price = 0;
  for (int level = 1; level < quests[0].goal_value; ++level) {
    price += ShopBase::ShopList()[0]->config.GrowthCost(level);
  }
  EXPECT_LE(price, GameConfig::GetMscConfigValue<double>("NewUserAddMoneyNum"));
}

// Walks through the quests in order and keeps track of the city the player has reached by then, so
// that each quest is measured against that city and not the last one.
TEST_P(GameDataTest, QuestsLeadThroughEveryCityAndAskOnlyForWhatItOffers) {
  const std::vector<Quest> quests = Quests();
  EXPECT_THAT(quests, SizeIs(Ge(100)));
  EXPECT_THAT(Logged("Wrong Quest"), IsEmpty());

  // Counts from 0 and moves on only at a reach_evolution quest.
  int city = 0;
  for (const Quest& quest : quests) {
    SCOPED_TRACE(quest.id);
    EXPECT_THAT(GameConfig::GetTranslation(quest.description, {"1"}), Not(HasSubstr("MissTrans")));
    EXPECT_GT(quest.reward_amount, 0);
    // An index starts at 0, so with three sites 2 is the last that passes.
    EXPECT_LT(quest.lessonIndex, CityChain::ClassroomSitesOf(city));
    if (quest.goal == QuestGoal::reach_evolution) {
      // The goal has to be exactly the next city: 1, then 2, then 3. A city that is skipped or
      // asked for twice fails here.
      EXPECT_EQ(quest.goal_value, ++city);
    } else if (quest.goal == QuestGoal::reachlevel_lesson) {
      EXPECT_LE(quest.goal_value, ShopBase::ShopList()[quest.lessonIndex]->GetMaxProductLevel());
    } else if (quest.goal == QuestGoal::reachlevel_dormitory) {
      EXPECT_LE(quest.goal_value, Parking::Instance().GetMaxParkingLevel());
    } else if (quest.goal == QuestGoal::reachemployee_train) {
      EXPECT_LE(quest.goal_value, Train::Instance().GetMaxCabinNum());
    }
  }
  // Ten cities are numbered 0 to 9, so the last move has to end at 9.
  EXPECT_EQ(city, CityChain::MaxCityNum() - 1);
}

// The countdowns are written without days.
TEST_P(GameDataTest, NoWaitReachesADayEvenWithTheBestCards) {
  constexpr double kDaySeconds = 24 * 3600;
  // Every card gets its full number of copies before the waits are read, because the cards change
  // them.
  for (const store::Card& card : store::CardController::Instance().cards) {
    card.AddOwnedCardNum(card.GetMaxCardNum());
  }
  EXPECT_LT(rewards::OfflinePanelController::GetMaxOfflineTimeSec(), kDaySeconds);
  EXPECT_LT(rewards::MainADData::Instance().GetMainADEffectLastTimeSec(), kDaySeconds);
  EXPECT_LT(rewards::GiftLoadData::GetGiftLoadWaitTimeSec(), kDaySeconds);
  for (const auto type : {store::PackageType::newbie, store::PackageType::legendary}) {
    const store::StoreItem& package = store::StoreDataWrapper::GetPackageStoreItem(type);
    // Both times are in minutes and the longer one decides: 1439 minutes are 86340 seconds and
    // pass, 1440 are a full day and fail.
    EXPECT_LT(60 * std::max(package.displayMin, package.hideMin), kDaySeconds) << package.id;
  }
}

}  // namespace
}  // namespace app
