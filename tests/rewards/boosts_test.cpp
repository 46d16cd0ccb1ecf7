// The income multiplier, the boost offers and the rolled rewards.

#include <gmock/gmock.h>

#include "campus/students/student_manager.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/rewards_fixture.h"
#include "rewards/visitor/car_data.h"
#include "services/remote_config/remote_config_manager.h"

namespace rewards {
namespace {

using MultiplierTest = RewardsFixture;

TEST_F(MultiplierTest, LaterAdsRaiseTheFactorButDoNotLengthenTheRun) {
  game.Start();
  const double plain = IncomePerMinute();
  Play(R"(tap MainPanel/ADBtn
          expect ADPanel/ADBtnText 1.5
          tap ADPanel/ADBtn
          wait 6
          event ui_double_reward_given m=2 t=0
          expect ADPanel/Factor x1.5
          until MainPanel/BoostImage
          kill 20)");
  EXPECT_DOUBLE_EQ(IncomePerMinute(), plain * 1.5);

  // Triggers the end of an ad directly, without the ad screen. With the one really watched this
  // makes four ads, which gives x4, and at that factor the panel offers no further ad.
  for (int ad = 0; ad < 3; ++ad) MainADData::Instance().OnFinishWatchAdTrigger();
  Play("tap MainPanel/BoostImage\nexpect ADPanel/Factor x4\ngone ADPanel/ADBtn");
  const double left = MainADData::Instance().GetEffectLeftTimeSec();
  EXPECT_LT(left, 40);
  // Stops 1.1 seconds before the end of the run, where the full factor must still apply. The next
  // wait of 1.3 seconds ends 0.2 seconds past it, where the income must be plain again.
  game.Wait(left - 1.1);
  EXPECT_DOUBLE_EQ(IncomePerMinute(), plain * 4);
  game.Wait(1.3);
  EXPECT_DOUBLE_EQ(IncomePerMinute(), plain);
  Play("gone MainPanel/BoostImage\nuntil ADPanel/ADBtn\nsaved HasWatchADNum 0");
}

TEST_F(MultiplierTest, ACardLengthensARunInProgress) {
  game.Start();
  MainADData::Instance().OnFinishWatchAdTrigger();
  GiveCard("bonus_ad_effect0");
  game.Away(70);
  // The count goes back to 0 when a run ends, so a 1 after 70 seconds away means that the run is
  // still going.
  EXPECT_EQ(MainADData::Instance().HasWatchADNum(), 1);
}

class BoostOfferTest : public RewardsFixture {
 protected:
  static ADPopupController& Offers() { return *ADPopupController::Instance(); }
  static float ShopsButtonX() { return Find("ADPopup/ShopsBtn").AnchoredPosition().x; }
};

TEST_F(BoostOfferTest, AnOfferWaitsForAnAdAndReportsHavingBeenIgnored) {
  Play("network off\nwait 12\nevents 0 ui_pop_3_ad_view_show");
  // Taken while no offer is up. Both later comparisons use it: a shown button sits MoveDistance to
  // the left of it, and a button that has gone is back on it.
  const float hiddenX = ShopsButtonX();
  Play("network on\nwait 2\nevents 1 ui_pop_3_ad_view_show t=3\nevents 0 ui_pop_3_ad_view_hide");
  EXPECT_FLOAT_EQ(ShopsButtonX(), hiddenX - BoostOffer::MoveDistance);

  // The bus offer is opened and closed, so it reports an exit but no hide. The shops offer is
  // never touched and reports the hide, which is the sign of having been ignored.
  Play(R"(tap ADPopup/BusBtn
          tap ADPopupWindow2/CloseBtn
          events 1 ui_pop_1_ad_view_exit t=1 v=12
          wait 22
          events 1 ui_pop_3_ad_view_hide
          events 0 ui_pop_1_ad_view_hide
          gone ADPopup/CheckoutsBtn)");
  EXPECT_FLOAT_EQ(ShopsButtonX(), hiddenX);
}

TEST_F(BoostOfferTest, AWindowLeftOpenStillPaysAfterItsButtonHasGone) {
  // With three seconds of show time the button is gone during the four-second wait below, while
  // the window opened from it stays up and can still be used.
  sections["boosters"]["SHOPS"]["show_time"] = 3;
  Play(
      "wait 9\ntap ADPopup/ShopsBtn\nexpect ADPopupWindow2/Value 12s\nwait 4\ntap "
      "ADPopupWindow2/PlayBtn");
  ASSERT_TRUE(game.Until(campus::ShopBase::IsBoostEffectHappenning));
  // The window promised 12 seconds. After 11 the effect must still be on, and one second later it
  // must have ended.
  Play("until ADPopup/TeacherObj\nwait 11");
  EXPECT_TRUE(campus::ShopBase::IsBoostEffectHappenning());
  Play("wait 1\ngone ADPopup/TeacherObj 2");
  EXPECT_FALSE(campus::ShopBase::IsBoostEffectHappenning());
}

TEST_F(BoostOfferTest, TheShipBringsThePromisedStudentsAndTheNextOfferDrawsAnew) {
  sections["boosters"]["BUS"]["max_value"] = 40;
  Play("wait 10\ntap ADPopup/BusBtn");
  // Read before the play button is tapped, because the value is drawn anew for the next offer, as
  // the last check shows.
  const int promised = Offers().BusBoostStatus.GetBoostValue();
  Play(fmt::format("expect ADPopupWindow2/Value \"{} students\"\ntap ADPopupWindow2/PlayBtn",
                   promised));

  const campus::StudentManager& students = *campus::StudentManager::Instance();
  int aboard = 0;
  int landed = 0;
  // The condition returns false every time, so Until serves as a sampler that runs for its whole
  // limit of 30.
  game.Until(
      [&] {
        const int now =
            static_cast<int>(students.GetAllStudents().size()) - students.activeStudentsCount();
        // Adds up the rises in the number of inactive students and ignores the falls. Samples of
        // 5, 12, 9 and 15 give 5 + 7 + 0 + 6 = 18. The exchange stores the new sample and hands
        // back the previous one.
        landed += std::max(now - std::exchange(aboard, now), 0);
        return false;
      },
      30);
  EXPECT_EQ(landed, promised);
  EXPECT_NE(Offers().BusBoostStatus.GetBoostValue(), promised);
}

TEST_F(BoostOfferTest, TheButtonShakesOnlyWhenTheRemoteSettingSaysSo) {
  const auto moves = [this] {
    const float x = ShopsButtonX();
    game.Wait(0.3);
    return ShopsButtonX() != x;
  };
  Play("wait 10");
  EXPECT_FALSE(moves());
  (*services::RemoteConfigManager::Instance()->configDefaults)["ad_popup_shake"] =
      std::string("enabled");
  game.Wait(30);
  EXPECT_TRUE(moves());
  // A button on its way out must stop shaking as well. The 0.6 seconds after this let it finish
  // sliding, since the slide itself would count as a move.
  ASSERT_TRUE(game.Until([] { return Offers().ShopsBoostStatus.IsHiding(); }, 30));
  game.Wait(0.6);
  EXPECT_FALSE(moves());
}

TEST(TierTest, SkipsTiersWithoutWeight) {
  // The weights add up to 1, 1, 4, 4. A draw of 1 is past tier 0 and skips the empty tier 1, and a
  // draw equal to the total of 4 stays in tier 2 instead of falling into the empty tier 3.
  const std::pair<double, std::size_t> cases[] = {{0, 0}, {0.99, 0}, {1, 2}, {3.99, 2}, {4, 2}};
  for (const auto& [draw, tier] : cases) EXPECT_EQ(TierOfDraw({1, 0, 3, 0}, draw), tier) << draw;
}

class VisitorTest : public RewardsFixture {
 protected:
  // Equal minimum and maximum amounts take the chance out of each tier: 60 for the first, 600 for
  // the second. The second has no weight, so the 10 minutes (600 seconds) expected on the first
  // campus cannot come from a roll.
  VisitorTest() {
    sections["bonusCars"]["VIP_0"] = {{"cash_probability", 0},   {"probabilities", {1, 0}},
                                      {"min_amount", {60, 600}}, {"max_amount", {60, 600}},
                                      {"min_wait_time", {5, 5}}, {"max_wait_time", {5, 5}},
                                      {"start_time", 4}};
  }
};

TEST_F(VisitorTest, PaysTheTopTierOnTheFirstCampusAndRollsAfterThat) {
  Play(R"(wait 8
          gone VipController/Dragon
          wait 4
          look VipController
          tap VipController
          tap ADPopupWindow/CloseBtn
          event game_vip_ad_view_exit t=1 m=10
          gone VipController/Dragon)");
  // With a second shop unlocked the visitor rolls, and a cash probability of 0 leaves diamonds as
  // the reward.
  campus::ShopBase::ShopList()[1]->Unlock(true);
  Play(
      "diamonds 0\nwait 8\ntap VipController\nuntil reward_diamond_text\ntap "
      "ADPopupWindow/PlayBtn\nwait 8");
  EXPECT_THAT(Wallet::Diamond(), testing::AllOf(testing::Ge(10), testing::Le(19)));
}

TEST_F(VisitorTest, EveryLevelOfTheCardHasItsOwnEntry) {
  game.Start();
  const store::Card& card = store::StoreDataWrapper::GetCardByID("vip_income0");
  while (card.GetOwnedCardNum() < card.GetMaxCardNum()) {
    GiveCard(card.id);
    EXPECT_EQ(VipCarData::Instance().config().id, VipCarData::Instance().GetID());
  }
  // Without this the loop would also pass if the card never changed the entry at all.
  EXPECT_NE(VipCarData::Instance().GetID(), "VIP_0");
}

}  // namespace
}  // namespace rewards
