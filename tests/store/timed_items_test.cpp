/*
 * Checks store items that are shown and hidden by turns, in play, in the background, across
 * restarts and after a purchase. StartWithPeriods writes short periods into the shop data and
 * starts the game, and the tests then let time pass around the moments of change. The counted show
 * and hide events reveal a change that was missed or reported twice. Periods are given in minutes
 * while the scripts wait in seconds.
 */
#include <fmt/core.h>

#include <string>

#include "campus/cities/city_chain.h"
#include "platform/prefs/key_value_store.h"
#include "store/purchase/store_controller.h"
#include "store/screen/store_panel.h"
#include "store/screen/store_panel_controller.h"
#include "store/store_fixture.h"

namespace store {
namespace {

class TimedItemsTest : public StoreFixture {
 protected:
  void StartWithPeriods(const char* id, double displayMinutes, double hideMinutes) {
    editShop = [=](Json& shop) {
      ShopEntry(shop, id)["display_min"] = displayMinutes;
      ShopEntry(shop, id)["hide_min"] = hideMinutes;
    };
    game.Start();
  }
};

TEST_F(TimedItemsTest, APackageGoesThroughItsPeriodsInPlayInTheBackgroundAndWhileClosed) {
  // Shown for 15 seconds, then hidden for 3600.
  StartWithPeriods(kLegendaryPackageId, 0.25, 60);
  // Looked up on each use, since the game is restarted midway.
  const auto package = []() -> StoreItem& { return Item(kLegendaryPackageId); };
  EXPECT_TRUE(package().IsHiding());
  campus::CityChain::SetHasUnlockCityNum(2);
  StoreDataWrapper::BeginPakcageCountDown();
  package().AddClickCount();
  // After 14 seconds the package is still shown. Another 1.5 pass the limit of 15.
  game.Wait(14);
  EXPECT_FALSE(package().IsHiding());
  Play("wait 1.5\nevents 1 legendary_kit_hide count=1");

  // Time in the background counts: about 3591 seconds are still short of 3600, and the 10 that
  // follow complete the hour.
  Play("away 3590\nwait 1");
  EXPECT_TRUE(package().IsHiding());
  Play("wait 10\nevents 2 legendary_kit_show");

  // A period that ended while the game was closed ends now, and the next one starts in full.
  Play("restart 1800\nevents 1 legendary_kit_hide count=0");
  EXPECT_NEAR(package().GetStatusChangeTimeoutRemainSeconds(), 3600, 5);
}

struct TimedPackage {
  const char* id;
  const char* eventPrefix;
};

class PackageKillTest : public TimedItemsTest, public testing::WithParamInterface<TimedPackage> {};

// A change of period is reported once, however soon after it the game is killed: its start, its
// end in play, and the next period's end after the game came back.
TEST_P(PackageKillTest, AKillJustAfterAChangeOfPeriodDoesNotReportItAgain) {
  const TimedPackage package = GetParam();
  // Shown for 15 seconds and hidden for 30, so the waits of 16 and 31 below each pass exactly one
  // change.
  StartWithPeriods(package.id, 0.25, 0.5);
  campus::CityChain::SetHasUnlockCityNum(2);
  // Stores everything up to here, so that the kill 0.1 seconds after the change can lose only what
  // the change itself did not store.
  platform::Prefs().Flush();
  Item(package.id).InitStatusAndCountdown();
  Play(fmt::format(R"(wait 0.1
                      kill
                      wait 1
                      events 1 {0}_kit_show
                      wait 16
                      events 1 {0}_kit_hide
                      kill
                      wait 1
                      events 1 {0}_kit_hide
                      wait 31
                      events 2 {0}_kit_show
                      kill
                      wait 1
                      events 2 {0}_kit_show)",
                   package.eventPrefix));
}

INSTANTIATE_TEST_SUITE_P(BothPackages, PackageKillTest,
                         testing::Values(TimedPackage{kNewbiePackageId, "novice"},
                                         TimedPackage{kLegendaryPackageId, "legendary"}),
                         [](const testing::TestParamInfo<TimedPackage>& info) {
                           // The prefix doubles as the test's name suffix, where GoogleTest
                           // accepts only letters, digits and underscores.
                           return std::string(info.param.eventPrefix);
                         });

TEST_F(TimedItemsTest, TheNewbiePackageOnceBoughtNeverComesBack) {
  // Both periods last 6 seconds, so the 15 seconds after the purchase would be enough for the
  // package to come back.
  StartWithPeriods(kNewbiePackageId, 0.1, 0.1);
  Item(kNewbiePackageId).InitStatusAndCountdown();
  Play(R"(diamonds 0
          tap MainPanel/Package2Btn
          wait 0.5
          fits NewbiePackagePanel
          tap NewbiePackagePanel/BuyBtn
          wait 0.5
          tap PurchaseDialog/Buy
          event novice_kit_iap_success count=1
          wait 15
          restart 3600)");
  // The balance was set to 0 before the purchase, so it must now equal the diamonds of the
  // package.
  EXPECT_EQ(Wallet::Diamond(), StoreController::GetGemCount(Item(kNewbiePackageId).gameItemList));
  EXPECT_GT(OwnedCopies(), 0);
  // Even asking for a new countdown must leave the package hidden, with no timeout that could end
  // it.
  Item(kNewbiePackageId).InitStatusAndCountdown();
  Play("wait 1\nevents 1 novice_kit_show");
  EXPECT_TRUE(Item(kNewbiePackageId).IsHiding());
  EXPECT_EQ(Item(kNewbiePackageId).GetStatusChangeTimeoutRemainSeconds(), StoreItem::kNoTimeout);
}

TEST_F(TimedItemsTest, AnItemWithoutADisplayPeriodIsNeverListed) {
  StartWithPeriods("gem_collection_1.99", 0, 0);
  // The entry before it is left out of the list, so the diamond pack moves up to index 0.
  EXPECT_EQ(StoreDataWrapper::GetGemIndexByGemStoreItemID(kDiamondPackId), 0);
  EXPECT_THROW(Find("gem_collection_1.99"), std::runtime_error);
}

TEST_F(TimedItemsTest, AnItemHiddenByItsPurchaseIsLeftOutOfTheNextScene) {
  StartWithPeriods(kSmallCoinPackId, -1, 60);
  // Enough for both purchases, so neither can fail for lack of diamonds.
  Wallet::SetDiamond(1e6);
  const auto entries = [] {
    return StorePanelController::Instance()->storePanel->storePanelItems.size();
  };
  const std::size_t before = entries();
  StoreDataWrapper::BuyStoreItemByID(kSmallCoinPackId);
  // Reloaded straight after the purchase, while the coin counter may still be frozen for the
  // flying coins. The freeze must not carry over into the new scene.
  ReloadScene();
  EXPECT_FALSE(Wallet::freeze());
  EXPECT_EQ(entries(), before - 1);

  StorePanelController::Instance()->Show();
  // With one entry missing, the button of another item must still buy that item.
  Play("wait 0.5\ntap big_gold_collection/BuyBtn\nevent big_coin_buy_success");
}

}  // namespace
}  // namespace store
