/*
 * Checks the main screen: its counters, the buttons that open panels, the badges, the package
 * countdown, the quest button and the debug buttons. Scripts press and read the screen, while
 * direct calls to the wallet, the quest controller and the store set up states that would take
 * long to play for. Several checks first let a second or so pass, since the screen may follow a
 * change with a delay.
 */
#include <fmt/core.h>

#include "campus/cities/city_chain.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "rewards/quests/quest_controller.h"
#include "store/items/store_item.h"
#include "store/store_data_wrapper.h"
#include "support/game_test.h"

namespace screens {
namespace {

using campus::Wallet;
using rewards::QuestController;

using MainScreenTest = support::GameTest;

TEST_F(MainScreenTest, CountersFollowTheWalletUnlessItIsFrozen) {
  Play(R"(money 1500
          diamonds 42
          expect TopBanner/Left "1.50K"
          expect TopBanner/Diamond 42)");
  Wallet::SetFreeze(true);
  // The diamonds reach the wallet during the freeze, but the counter holds at 42. Lifting the
  // freeze brings it to 50 without another change.
  Wallet::AddDiamond(8, true);
  Play("wait 1.1\n expect TopBanner/Diamond 42");
  Wallet::SetFreeze(false);
  Play("expect TopBanner/Diamond 50");

  Wallet::ShakeMoney();
  game.Wait(0.3);
  // This second shake comes while the first may still be running. Together they must leave the
  // counter at its normal size.
  Wallet::ShakeMoney();
  game.Wait(1);
  EXPECT_EQ(Find("TopBanner/Left").Scale(), (engine::Vec2{1, 1}));
}

TEST_F(MainScreenTest, EveryButtonOpensItsPanelAndReports) {
  struct Case {
    const char* button;
    const char* panel;
    const char* event;
  };
  const Case cases[] = {
      {"StoreBtn", "StorePanel", "ui_shop_click"},
      {"AddCoin", "StorePanel", "ui_coin_add_click"},
      {"AddDiamond", "StorePanel", "ui_gem_add_click"},
      {"CardBtn", "MagicCardPanel", "ui_card_click"},
      {"DiamondUpgradeBtn", "DiamondUpgradePanel", "ui_research_click"},
      {"QuestBtn", "QuestPanel", "guide_quest_btn"},
      {"ADBtn", "ADPanel", "ui_double_ad_view_click"},
  };
  for (const auto& [button, panel, event] : cases) {
    // Each button is tapped once and must report once, then its panel has to open and close with
    // the back command. Three buttons lead to the same store panel, and their separate events tell
    // them apart.
    Play(fmt::format("tap {0}\n events 1 {2}\n until {1}\n back\n gone {1}", button, panel, event));
  }
  // These buttons do not fit the table. The city panel is closed by its own button, and the store
  // opened over the statistics has to replace them.
  Play(R"(tap CityBtn
          event ui_city_click
          tap CityPanel2/CloseBtn
          tap AttributeBtn
          tap AddCoin
          gone StatsPanel
          until StorePanel 0
          tap StorePanel/CloseBtn
          tap DailyMainBtn
          event sign_in_icon_click dot=1)");
}

TEST_F(MainScreenTest, BadgesAppearWhenThereIsSomethingToGet) {
  Play(R"(wait 1.1
          gone Pig1Btn 0
          gone CityBtnAlert 0
          gone MessageBtn 0
          gone Package1Btn 0
          gone DebugAddMoneyBtn 0
          money 1e12
          look OutsideButton2
          tap OutsideButton2
          until Pig1Btn 1.1)");
  // Exactly the price is enough for the badge, so the comparison must include equality.
  Wallet::SetMoney(campus::CityChain::GetCityUnlockPrice());
  Play("until CityBtnAlert 1.1");
}

TEST_F(MainScreenTest, APackageCountsDownAndLeavesWhenItsTimeIsUp) {
  Play(R"(money 1e20
          tap CityBtn
          tap City2/UnlockBtn
          until Package1TimeText 20
          gone LoadingScenePanel 10
          tap Package1Btn
          event legendary_kit_detail_show)");
  const auto& package = store::StoreDataWrapper::GetPackageStoreItem(store::PackageType::legendary);
  // Leaves 65 seconds on the clock. The text then reads 01:05 or slightly less, which "01:0"
  // matches down to 01:00, and 67 seconds are enough to see the button go.
  game.Away(static_cast<double>(package.GetStatusChangeTimeoutRemainSeconds() - 65));
  Play(R"(expect Package1TimeText has 01:0
          gone Package1Btn 67)");
}

TEST_F(MainScreenTest, TheQuestButtonCallsUntilTheAwardIsTakenAndLeavesAfterTheLast) {
  game.Start();
  engine::Node& button = Find("MainPanel/QuestBtn");
  // A wobble shows as any rotation other than 0, looked for over 3.5 seconds so that a pause
  // between two wobbles does not pass for rest.
  const auto wobbles = [&] { return game.Until([&] { return button.Rotation() != 0; }, 3.5); };
  EXPECT_FALSE(wobbles());

  // The quest events are raised by hand, so the button is tested without meeting a goal. The waits
  // let the button react, and a running wobble end, before the next look.
  QuestController::OnQuestComplete()(QuestController::Instance().currentQuest());
  game.Wait(1);
  EXPECT_TRUE(wobbles());
  QuestController::OnQuestNew()(QuestController::Instance().currentQuest());
  game.Wait(1);
  EXPECT_FALSE(wobbles());

  // A finished count equal to the length of the chain means that no quest is left to show.
  QuestController::Instance().SetHasFinishQuestNum(QuestController::Instance().QuestNum());
  Play("gone MainPanel/QuestBtn");
}

TEST_F(MainScreenTest, TheDebugButtonsNeedTheirSwitch) {
  // Starting from 0 diamonds, the saved 1010 comes from the debug button alone.
  Play(R"(set debug_add_money_btn true
          diamonds 0
          tap DebugAddDiamondBtn
          saved Diamond 1010)");
  EXPECT_TRUE(foundation::GameConfig::hasAddMoneyButton());
}

}  // namespace
}  // namespace screens
