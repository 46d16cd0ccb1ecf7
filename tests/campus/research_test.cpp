/*
 * Checks the research levels that diamonds buy: payment, limits, refunds counted, saved values and
 * the bonus shown. The levels live both in the preferences, one key per index, and in the shared
 * research data, so tests that write the keys directly must have the data read them again. The
 * last test does the same purchase through the panel.
 */
#include "campus/economy_fixture.h"
#include "campus/research/diamond_upgrade_data.h"
#include "campus/research/diamond_upgrade_panel_controller.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace campus {
namespace {

using platform::Prefs;

class ResearchTest : public EconomyTest {
 protected:
  static DiamondUpgradeData& Research() { return DiamondUpgradeData::Instance(); }

  // As a cloud download does.
  static void Download(const std::map<int, int>& levels) {
    for (const auto& [index, level] : levels) {
      Prefs().SetInt("DiamondUpgradeConfigLevel" + std::to_string(index), level);
    }
    // Writing the keys does not touch levels already read, so those are dropped here and read anew
    // on the next request.
    DiamondUpgradeData::ResetSavedValues();
  }
};

TEST_F(ResearchTest, LevelsAreBoughtCountedAndCleared) {
  Research().DiamondUpgradeConfigs[5].prices = {{10, 20, 30}};
  // A fractional limit counts as its whole part: with 2.9 the second level is the last.
  Research().DiamondUpgradeConfigs[5].max_level = 2.9;
  Wallet::SetDiamond(29);
  Research().Upgrade(5);
  // The first upgrade costs 10 of the 29 diamonds. The second costs 20, more than the 19 left, and
  // changes nothing.
  Research().Upgrade(5);
  EXPECT_EQ(Wallet::Diamond(), 19);
  EXPECT_EQ(Prefs().GetInt("DiamondUpgradeConfigLevel5"), 1);

  Wallet::SetDiamond(1000);
  Research().Upgrade(5);
  // The second level costs 20 and leaves 980; this further call is refused at the limit. The spent
  // total is 10 + 20 = 30.
  Research().Upgrade(5);
  EXPECT_TRUE(Research().IsReachMaxLevel(5));
  EXPECT_EQ(Wallet::Diamond(), 980);
  EXPECT_EQ(Research().GetUpgradedDiamondCount(), 30);
  // All four attempts are reported, including the two refused ones. Index 5 appears as lesson 6
  // because the names count from 1.
  Play("events 4 ui_research_upgrade_click i=lesson6_production");

  Research().ClearUpgradedDiamond();
  EXPECT_EQ(Research().GetUpgradedDiamondCount(), 0);
  EXPECT_EQ(Prefs().GetInt("DiamondUpgradeConfigLevel5"), 0);
}

TEST_F(ResearchTest, DownloadedLevelsAreReadAgainAndKeptInRange) {
  EXPECT_EQ(Research().GetCurrentLevel(0), 0);
  // A level above the maximum is cut to it, and a negative one is raised to 0.
  Download({{0, 3}, {1, 999}, {2, -1}});
  EXPECT_EQ(Research().GetCurrentLevel(0), 3);
  EXPECT_EQ(Research().GetCurrentLevel(1), Research().GetMaxLevel(1));
  EXPECT_EQ(Research().GetCurrentLevel(2), 0);
}

TEST_F(ResearchTest, EachKindShowsItsOwnBonus) {
  for (DiamondUpgradeConfig& research : Research().DiamondUpgradeConfigs) {
    research.bonus_per_level = 0.05;
  }
  // Different levels at each index reveal a mix-up of indexes: at 0.05 per level, level 3 at index
  // 12 must give 15%. Indexes 9 and 24 have no level and show 0%.
  Download({{10, 1}, {11, 2}, {12, 3}, {13, 4}, {23, 5}});
  const std::map<int, std::string> shown = {{9, "0%"},   {10, "5%"},  {11, "10%"}, {12, "15%"},
                                            {13, "20%"}, {23, "25%"}, {24, "0%"}};
  for (const auto& [index, text] : shown) EXPECT_EQ(Research().GetFactorString(index), text);
}

TEST_F(ResearchTest, APurchaseGreysWhatIsNoLongerAffordable) {
  // The diamonds cover exactly one purchase at index 1, so after it even the first button must
  // turn off.
  Wallet::SetDiamond(Research().GetCurrentUpgradeCost(1));
  DiamondUpgradePanelController::Instance()->Show();
  const engine::Button& first = *Find("DiamondUpgradePanel/CostBtn").Get<engine::Button>();
  EXPECT_TRUE(first.interactable);
  Play("tap DiamondUpgradePanel/CostBtn[2]\n saved DiamondUpgradeConfigLevel1 1");
  EXPECT_FALSE(first.interactable);
}

}  // namespace
}  // namespace campus
