// Offline earnings, and the reminders that go with them.

#include <gmock/gmock.h>

#include <string_view>

#include "campus/shops/shop_controller.h"
#include "engine/app.h"
#include "engine/scene/scenes.h"
#include "foundation/hub/game_canvas_manager.h"
#include "platform/notifications/desktop_notifications.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/ads/ad_manager_network.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/rewards_fixture.h"

namespace rewards {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class OfflineTest : public RewardsFixture {
 protected:
  static OfflinePanelController& Offline() { return *OfflinePanelController::Instance(); }
  static double SecondsAway() {
    return static_cast<double>(Offline().playerHasExitMiniSec()) / 1000;
  }

  // An hour's offer collected while its ad does not answer, and the next one open.
  static constexpr std::string_view kNextOfferOverAStalledAd = R"(stall ads.play
      away 3600
      tap OfflineView/ADBtn
      tap OfflineView/CloseBtn
      wait 3
      away 3600
      until OfflineView
      )";
};

TEST_F(OfflineTest, OnlyAnAbsenceAboveTheTriggerIsOfferedAndShortOnesNeverAddUp) {
  // Three absences of exactly 120 seconds make 360 in all and still bring no offer. The limit
  // itself does not count, a hundredth of a second more does.
  Play("repeat 3 away 120\ngone OfflineView\naway 120.01\nuntil OfflineView");
}

TEST_F(OfflineTest, PaysUpToTheCapWhichACardRaises) {
  Play(R"x(money 0
          restart 90000
          expect OfflineView/HasLeftTime "2h (max)"
          tap OfflineView/CloseBtn
          event ui_offline_ad_view_exit m=120
          wait 3)x");
  // 25 hours away are paid as the two hours of the cap.
  ExpectMinutesOfIncome(Wallet::Money(), 120);
  GiveCard("offline_income_factor0");
  Play("away 90000");
  // One minute above the old cap of 120, so that rounding alone cannot pass for a raised cap.
  EXPECT_GT(OfflinePanelController::CalOfflineIncome(Offline().playerHasExitMiniSec()),
            121 * IncomePerMinute());
}

TEST_F(OfflineTest, AnAbsenceIsCountedOnce) {
  Play("away 600\nwait 30");
  // A repeated focus event without a new absence must neither add to the 600 seconds nor reset
  // them.
  Offline().OnApplicationFocus(true);
  EXPECT_NEAR(SecondsAway(), 600, 1.1);

  // Neither that absence nor the time played since then comes back after a kill.
  game.Wait(30);
  Prefs().Flush();
  Play("kill 100");
  // The offer is still uncollected, so the new absence is added to it: 600 + 100. The minute
  // played in between is not counted, which would give 760.
  EXPECT_NEAR(SecondsAway(), 700, 6);
  Play("restart 100");
  EXPECT_NEAR(SecondsAway(), 800, 10);
}

TEST_F(OfflineTest, AnAbsenceIsPaidOnceWhateverHappensWhileTheCoinsFly) {
  Play("money 0\naway 3600\ntap OfflineView/CloseBtn");
  // Closes everything while the coins are on their way. The hour must still arrive in full and
  // must not be offered again after the restart.
  foundation::GameCanvasManager::Instance()->HideAllPanels();
  Play("restart\nwait 3\ngone OfflineView");
  ExpectMinutesOfIncome(Wallet::Money(), 60);
}

TEST_F(OfflineTest, ClosingAllPanelsDuringTheAdDoesNotCostTheDouble) {
  Play("money 0\naway 3600\ntap OfflineView/ADBtn\nuntil AdScreen");
  foundation::GameCanvasManager::Instance()->HideAllPanels();
  game.Wait(8);
  // Twice the 60 minutes: the reward of the ad has to be paid although its panel was closed
  // underneath it.
  ExpectMinutesOfIncome(Wallet::Money(), 120);
}

TEST_F(OfflineTest, CollectingPaysOnceWhenTheAdNeverAnswersNorWhenItAnswersLate) {
  Play(R"(money 0
          stall ads.play
          away 3600
          tap OfflineView/ADBtn
          wait 3
          gone AdScreen 0
          tap OfflineView/CloseBtn
          event ui_offline_ad_view_exit
          gone OfflineView
          wait 3)");
  ExpectMinutesOfIncome(Wallet::Money(), 60);

  // Late, the ad that was given up is not shown over the next offer, which it does not concern.
  Play(R"(away 3600
          until OfflineView
          restore ads.play
          wait 8
          gone AdScreen 0
          events 0 ui_offline_reward_given
          tap OfflineView/CloseBtn
          wait 3)");
  // Both hours are paid singly, 60 + 60. A late reward would have doubled one of them and given
  // 180.
  ExpectMinutesOfIncome(Wallet::Money(), 120);
}

TEST_F(OfflineTest, TheNextOfferTakesOverAnAdThatNeverAnsweredAndIsDoubledOnce) {
  Play("money 0");
  Play(kNextOfferOverAStalledAd);
  Play(R"(tap OfflineView/ADBtn
          restore ads.play
          until AdScreen
          gone AdScreen 8
          events 1 ui_offline_reward_given
          gone OfflineView
          wait 3)");
  // The first offer was collected without its ad and gives 60. The second is doubled by the ad it
  // took over and gives 120.
  ExpectMinutesOfIncome(Wallet::Money(), 60 + 120);
}

// A network that shows a video however late the game calls it off.
class InsistingAdService : public ADManagerNetwork {
 protected:
  // Ignores the call, so an ad that was given up still plays once the network answers.
  void CancelRewardAd() override {}
};

TEST_F(OfflineTest, AnAdThatPlaysAfterItsOfferWasCollectedReportsNoReward) {
  Play("money 0");
  // Installed before the stall in the script, so that the stalled request already belongs to this
  // service.
  ADManager::Install(std::make_unique<InsistingAdService>());
  Play("wait 1");
  Play(kNextOfferOverAStalledAd);
  Play(R"(restore ads.play
          until AdScreen
          gone AdScreen 8
          events 0 ui_offline_reward_given
          until OfflineView 0
          tap OfflineView/CloseBtn
          wait 3)");
  ExpectMinutesOfIncome(Wallet::Money(), 120);
  // The video ran to its end, but for an offer that was already collected, so it must not be
  // counted as a watched one either.
  EXPECT_EQ(Prefs().GetInt("hasWatchOfflineADNum"), 0);
}

TEST_F(OfflineTest, AClockSetBackEarnsNothingAndOwesNothing) {
  Play("money 0\nquit");
  // The player left at a time that now lies a day ahead, which makes the absence negative.
  game.clock().SetUtc(game.clock().UtcNow().AddSeconds(-86400));
  Play("start\nwait 1\ngone OfflineView");
  EXPECT_GE(Wallet::Money(), 0);
  // The lost day is not held against the next absence: 600 seconds show as the full 10 minutes.
  Play("away 600\nexpect OfflineView/HasLeftTime 10m");
}

TEST_F(OfflineTest, TheTimeAwayFillsTheStreetShopsOnce) {
  // Counts the shops that have coins ready to be collected.
  const auto readyShops = [] {
    return std::ranges::count(engine::Scenes::Root().GetAllInChildren<campus::ShopController>(),
                              campus::ShopController::Status::cash,
                              &campus::ShopController::status);
  };
  for (const auto& [seconds, shops] : {std::pair{50, 0}, {60, 1}, {100, 2}}) {
    Play(fmt::format("wait 1\nrestart {}", seconds));
    EXPECT_EQ(readyShops(), shops) << seconds;
  }

  // A kill stamps no exit. A shop collected and saved must not be filled again from the same short
  // absence, by the next start or by a reload.
  Play("restart 60\nlook Shop1\ntap ShopStreet/Coin");
  // Saves the collected shop, so that the start after the kill knows that it was emptied.
  Prefs().Flush();
  Play("kill");
  EXPECT_EQ(readyShops(), 0);
  ReloadScene();
  EXPECT_EQ(readyShops(), 0);
}

TEST_F(OfflineTest, TheAdButtonShowsThatItWaitsForAVideo) {
  Play(
      "network off\naway 600\nuntil OfflineView/ADLoadingObj\nnetwork on\ngone "
      "OfflineView/ADLoadingObj");
}

class ReminderTest : public OfflineTest {
 protected:
  static std::vector<platform::Notification> Pending() {
    return dynamic_cast<platform::DesktopNotifications&>(
               engine::Use<platform::LocalNotifications>())
        .Pending();
  }
  // Reminders exist only while the game is in the background. They are copied before it returns,
  // because the return clears them, which is checked here for every caller.
  std::vector<platform::Notification> ScheduledOnLeaving() {
    game.app().EnterBackground();
    const auto scheduled = Pending();
    game.app().EnterForeground();
    EXPECT_THAT(Pending(), IsEmpty());
    return scheduled;
  }
};

TEST_F(ReminderTest, APlayerWhoAgreesIsRemindedOfTheCapAndOnceADay) {
  // One finished quest is too early for the question. With two it waits until the offline offer is
  // closed, so that the two panels do not lie on top of each other.
  Play(R"(plant hasFinishQuestNum 1
          wait 1
          gone GeneralPopupPanel
          plant hasFinishQuestNum 2
          restart 600
          wait 1
          gone GeneralPopupPanel
          tap OfflineView/CloseBtn
          wait 0.5
          fits
          tap GeneralPopupPanel/RightYesBtn
          restart)");
  const auto reminders = ScheduledOnLeaving();
  // One reminder for the full cap and one for each of the next seven days, the last after 7 *
  // 86400 = 604800 seconds.
  ASSERT_THAT(reminders, SizeIs(8));
  EXPECT_EQ(reminders.front().delaySeconds, kOfflineCapSeconds);
  EXPECT_THAT(reminders.front().message, HasSubstr("2h"));
  EXPECT_EQ(reminders.back().delaySeconds, 7 * 86400);
}

TEST_F(ReminderTest, APlayerWhoRefusesIsLeftAlone) {
  // The refusal has to outlast the restart: the question does not come back, and leaving the game
  // schedules nothing.
  Play(
      "plant hasFinishQuestNum 2\ntap GeneralPopupPanel/LeftNoBtn\nrestart\nwait 1\ngone "
      "GeneralPopupPanel");
  EXPECT_THAT(ScheduledOnLeaving(), IsEmpty());
}

}  // namespace
}  // namespace rewards
