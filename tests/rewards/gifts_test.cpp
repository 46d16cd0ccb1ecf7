// The daily check-in, the wish pile and the compensations.

#include <gmock/gmock.h>

#include "campus/research/diamond_upgrade_data.h"
#include "foundation/util/tools.h"
#include "platform/backend/embedded_backend.h"
#include "rewards/check_in/daily_check_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/rewards_fixture.h"
#include "rewards/wishes/gift_load_data.h"
#include "services/remote_config/remote_config_manager.h"
#include "store/piggy_bank/piggy_bank_controller.h"

namespace rewards {
namespace {

using store::StoreDataWrapper;

class CheckInTest : public RewardsFixture {
 protected:
  static DailyCheckManager& Manager() { return *DailyCheckManager::Instance(); }
  // Starts the game with that as today's entry, and the panel open.
  void Offer(DailyCheckItem entry) {
    Play("money 0\ndiamonds 0");
    // The front entry is the first day, so this works for a player who has not checked in yet. It
    // has to be replaced before the panel is opened on the next line.
    Manager().DailyCheckList.front() = std::move(entry);
    Play("tap MainPanel/DailyMainBtn\nwait 0.5");
  }
};

TEST_F(CheckInTest, OneRewardForEachCalendarDayWhateverWasMissedOrTheClockSays) {
  // One minute before midnight, so that the 60 seconds away further down are enough to reach the
  // next calendar day.
  game.clock().SetUtc(engine::DateTime::From({2027, 3, 1, 23, 59}));
  Offer({DailyCheckType::Diamond, 30, "", 70});
  Play(
      "tap DailyCheckManager/doubleAdBtn\nwait 8\nuntil Day1/complete\nexpect Day2/DailyCountText "
      "Tomorrow");
  // A second check-in on the same day must add nothing: the balance stays at the 70 of the ad
  // button, not 70 + 30.
  Manager().CheckIn(false);
  EXPECT_EQ(Wallet::Diamond(), 70);
  EXPECT_FALSE(Wallet::freeze());

  Play(R"(gone MainPanel/DailyMainHint
          away 60
          until MainPanel/DailyMainHint
          tap DailyCheckManager/ReceiveBtn
          saved last_day_check_in 20270302
          quit)");
  // Ten days before the saved check-in of 2 March. A clock that was set back must not open another
  // day, so there is neither a dot nor a button.
  game.clock().SetUtc(engine::DateTime::From({2027, 2, 20, 12}));
  Play(
      "start\ntap MainPanel/DailyMainBtn\nevent sign_in_icon_click dot=0\ngone "
      "DailyCheckManager/btnArea");
  // Two days have been taken, so the third entry is due although weeks were missed. Missed days
  // neither skip entries nor start the week over.
  game.Restart(30 * 86400);
  EXPECT_EQ(Manager().GetDailyCheckUserItems()[2].status, DailyCheckUserItem::Status::ToCheck);
}

TEST_F(CheckInTest, TheShippedWeekCanBeTakenAndStartsOverWithLaterDays) {
  for (int day = 0; day < 7; ++day) {
    // Plants the number of days taken so far, with -1 as a last day that blocks nothing, so each
    // of the seven entries gets its turn as today's without the clock being moved.
    Play(fmt::format("plant check_in_count {}\nplant last_day_check_in -1\nstart\nwait 0.1", day));
    Manager().Show();
    Play("wait 0.5\nfits\ntap DailyCheckManager/ReceiveBtn\nquit");
  }
  // Seven days are taken by now. The panel begins a new round, in which the first entry is due
  // tomorrow and the seventh is day 7 + 7 = 14.
  Play(
      "start\ntap MainPanel/DailyMainBtn\nexpect Day1/DailyCountText Tomorrow\nexpect "
      "Day7/DailyCountText \"Day 14\"");
}

TEST_F(CheckInTest, CoinsAreSecondsOfIncome) {
  // 7200 seconds are shown as 2h and paid as 120 minutes of income.
  Offer({DailyCheckType::CoinSeconds, 7200, "", 0});
  Play("expect Day1/CoinTimesText x2h\ntap DailyCheckManager/ReceiveBtn");
  ExpectMinutesOfIncome(Wallet::Money(), 120);
}

TEST_F(CheckInTest, CardsRiseByLevelsAndAreNeverTakenAway) {
  Offer({DailyCheckType::GainCards, 2, "magic_shop_income0", 3});
  Play("tap DailyCheckManager/ReceiveBtn");
  const store::Card& card = StoreDataWrapper::GetCardByID("magic_shop_income0");
  EXPECT_EQ(card.GetCardLevel(), 2);

  // Puts the card far above the level that the entry gives. The owned number is read back
  // afterwards instead of being calculated, so the test does not depend on how the card treats a
  // surplus.
  card.AddOwnedCardNum(card.GetMaxCardNum());
  const int owned = card.GetOwnedCardNum();
  // Makes the first entry due again, so that the same card is given a second time, now with the
  // higher amount of the ad.
  Play("plant check_in_count 0\nplant last_day_check_in -1");
  Manager().CheckIn(true);
  EXPECT_EQ(card.GetOwnedCardNum(), owned);
}

// The panel stays open after the ad, and a kill must not take the doubled day from the player.
TEST_F(CheckInTest, ADayDoubledByAnAdIsSavedOnceItsDiamondsHaveLanded) {
  Offer({DailyCheckType::Diamond, 30, "", 60});
  Play(R"(tap DailyCheckManager/doubleAdBtn
          until AdScreen
          gone AdScreen 8
          wait 2
          kill
          saved check_in_count 1)");
  EXPECT_EQ(Wallet::Diamond(), 60);
}

TEST_F(CheckInTest, BooksOpenOneAfterTheOtherAndAKillDoesNotGiveTheDayBack) {
  Offer({DailyCheckType::MagicBook, 2, store::kBigBookId, 0});
  Play("tap DailyCheckManager/ReceiveBtn");
  for (int book = 1; book <= 2; ++book) {
    // Opening a book writes one such line. Exactly one line in the first round shows that the
    // second book waits until the first is closed.
    EXPECT_THAT(Logged("storeItem name"), testing::SizeIs(book));
    Play(
        "tapuntil OpenCardController/SkipBtn OpenCardController/closeBtn 20\nwait 1\ntap "
        "OpenCardController/closeBtn\nwait 1");
  }
  Play("gone OpenCardController/SkipBtn\nkill\nsaved check_in_count 1");
  // Both books must be used up, since one left in the store could be opened again after the kill.
  EXPECT_FALSE(StoreDataWrapper::HasFreeStoreItem());
}

TEST_F(CheckInTest, BooksLeftUnopenedWaitInTheStore) {
  Offer({DailyCheckType::MagicBook, 3, store::kBigBookId, 0});
  Play("tap DailyCheckManager/ReceiveBtn\nuntil OpenCardController/SkipBtn\nkill");
  // The book on screen at the kill counts as opened, which leaves 3 - 1 = 2 free ones.
  EXPECT_EQ(StoreDataWrapper::GetStoreItemFreeNum(store::kBigBookId), 2);
}

TEST_F(CheckInTest, TheRemoteSwitchHidesIt) {
  // Makes sure that the button was there before the switch, as otherwise its absence at the end
  // would prove nothing.
  Play("until MainPanel/DailyMainBtn");
  (*services::RemoteConfigManager::Instance()->configDefaults)["daily_check_open"] = false;
  // The setting changes while the game runs, and the button is checked in a freshly loaded scene.
  ReloadScene();
  Play("wait 1\ngone MainPanel/DailyMainBtn");
}

class WishTest : public RewardsFixture {
 protected:
  // Empties the wallet first, so that the balance after a payment can be compared with the gifts
  // alone. The ads are counted directly, without being played.
  void Fill(int ads) {
    Play("money 0\ndiamonds 0");
    for (int ad = 0; ad < ads; ++ad) GiftLoadData::Instance().AddWatchADNum();
  }
  // One second more than the waiting time, so that the pile can be received.
  void Receive() {
    game.Away(kWishSeconds + 1);
    Play("tap MainPanel/GiftLoadBtn\ntap GiftLoadPanel/ReceiveGiftBtn");
  }
  // The overlays come one after another, one for each kind of gift or book. The count must match
  // exactly, because each tap needs an overlay to be there.
  void TapThrough(int overlays) {
    for (int overlay = 0; overlay < overlays; ++overlay) {
      Play("wait 0.5\ntap BuySuccessPanel/BigButton\nwait 2.5");
    }
  }
};

TEST_F(WishTest, PaysTheSumOfTheGiftsEarned) {
  struct Row {
    int ads, minutes, diamonds, smallBooks, bigBooks;
  };
  // Each row holds the sum of its gifts, not the last one. The fifth ad adds 200 diamonds to the
  // 70 of the second, and the fourth raises the coins from 60 to 360 minutes.
  for (const Row& row : {Row{1, 60, 0, 0, 0},
                         {2, 60, 70, 0, 0},
                         {3, 60, 70, 1, 0},
                         {4, 360, 70, 1, 0},
                         {5, 360, 270, 1, 0},
                         {6, 360, 270, 1, 1}}) {
    SCOPED_TRACE(row.ads);
    Fill(row.ads);
    // The rows run in one game and Fill resets only money and diamonds, so books from the row
    // before would be counted again.
    for (const char* book : {store::kSmallBookId, store::kBigBookId}) {
      StoreDataWrapper::SetStoreItemFreeNum(book, 0);
    }
    Receive();
    // Coins come in every row and take one overlay. The last row needs 1 + 1 + 1 + 1 = 4.
    TapThrough(1 + (row.diamonds > 0 ? 1 : 0) + row.smallBooks + row.bigBooks);
    ExpectMinutesOfIncome(Wallet::Money(), row.minutes);
    EXPECT_EQ(Wallet::Diamond(), row.diamonds);
    EXPECT_EQ(StoreDataWrapper::GetStoreItemFreeNum(store::kSmallBookId), row.smallBooks);
    EXPECT_EQ(StoreDataWrapper::GetStoreItemFreeNum(store::kBigBookId), row.bigBooks);
    Play("expect GiftLoadPanel/HasWatchADNum 0\ntap GiftLoadPanel/CloseBtn");
  }
}

TEST_F(WishTest, AFullPileWaitsAndShowsInTheCampus) {
  // Fills the pile without the absence that Receive adds, so a tap on the button must not count as
  // receiving.
  Fill(6);
  Play(R"x(restart
          wait 4
          look GiftLoadController
          until GiftLoadController/Present6/Box
          tap GiftLoadController
          expect GiftLoadPanel/HasWatchADNum "6(max)"
          gone GiftLoadPanel/WatchADBtn
          tap GiftLoadPanel/ReceiveGiftBtn
          events 0 wish_ad_receive_click)x");
}

TEST_F(WishTest, PaysTheCoinsThatTheOverlayShowed) {
  Fill(1);
  game.Away(kWishSeconds + 1);
  // Starts the multiplier after the absence, since time away would use up its run before the
  // amount is shown.
  MainADData::Instance().OnFinishWatchAdTrigger();
  const double shown = IncomePerMinute() * 60;
  Play(fmt::format(R"(tap MainPanel/GiftLoadBtn
                      tap GiftLoadPanel/ReceiveGiftBtn
                      expect BuySuccessPanel/CoinDesc "{}")",
                   foundation::Tools::ConvertToReadableString(shown)));
  // The multiplier's run ends while the player looks at the amount.
  game.Wait(MainADData::Instance().GetEffectLeftTimeSec() + 1);
  // Proves that the rate really fell. One ad gives a factor of 1.5, so the plain income is about
  // 0.67 of the shown one, well below 0.9.
  ASSERT_LT(IncomePerMinute() * 60, shown * 0.9);
  const double before = Wallet::Money();
  TapThrough(1);
  // One minute of income is allowed as a difference. Paying the 60 minutes at the lower rate would
  // miss by far more.
  EXPECT_NEAR(Wallet::Money() - before, shown, IncomePerMinute());
}

TEST_F(WishTest, AKillInTheOverlayPaysTheShownCoinsAtTheNextStart) {
  Fill(1);
  game.Away(kWishSeconds + 1);
  MainADData::Instance().OnFinishWatchAdTrigger();
  const double shown = IncomePerMinute() * 60;
  Play("tap MainPanel/GiftLoadBtn\ntap GiftLoadPanel/ReceiveGiftBtn\nuntil BuySuccessPanel");
  game.Wait(MainADData::Instance().GetEffectLeftTimeSec() + 1);
  // Writes the state out before the kill, so that the next start finds the payment that had begun.
  Prefs().Flush();
  double before = Wallet::Money();
  Play("kill");
  ASSERT_LT(IncomePerMinute() * 60, shown * 0.9);
  EXPECT_NEAR(Wallet::Money() - before, shown, IncomePerMinute());
  EXPECT_EQ(GiftLoadData::Instance().HasWatchADNum(), 0);

  // A payment saved without the amount pays the income of the start.
  Play("plant GiftLoadHasWatchADNum 1\nplant GiftLoadHasBeginReceive 1");
  // One ad is worth 60 minutes, here at the rate after the restart because no amount was saved
  // with the payment.
  before = Wallet::Money();
  Play("restart");
  EXPECT_NEAR(Wallet::Money() - before, IncomePerMinute() * 60, IncomePerMinute());
}

TEST_F(WishTest, APaymentThatWasCutShortPaysTheRestOnceAtTheNextStart) {
  Fill(6);
  Receive();
  // Takes the first of four overlays and leaves the rest of the gifts unseen. The first restart
  // has to pay them, and the second must not pay them again.
  TapThrough(1);
  game.Restart();
  game.Restart();
  EXPECT_EQ(GiftLoadData::Instance().HasWatchADNum(), 0);
  ExpectMinutesOfIncome(Wallet::Money(), 360);
  EXPECT_EQ(Wallet::Diamond(), 270);
  EXPECT_EQ(StoreDataWrapper::GetStoreItemFreeNum(store::kSmallBookId), 1);
  EXPECT_EQ(StoreDataWrapper::GetStoreItemFreeNum(store::kBigBookId), 1);
}

class CompensationTest : public RewardsFixture {
 protected:
  static campus::DiamondUpgradeData& Research() { return campus::DiamondUpgradeData::Instance(); }
  // Puts the gift straight into the embedded backend and reloads the scene so that the game
  // fetches it. The cast to a reference throws if another backend is installed.
  void LeaveOnServer(const std::string& gift) {
    Play("money 0\ndiamonds 0");
    dynamic_cast<platform::EmbeddedBackend&>(engine::Use<platform::Backend>())
        .SetPlayerData("gift", gift);
    ReloadScene();
    game.Wait(3);
  }
  // Sets the wallet to exactly the price, so that the purchase leaves nothing behind and later
  // balances show the compensation alone.
  void BuyResearch() {
    Wallet::SetDiamond(Research().GetCurrentUpgradeCost(0));
    Research().Upgrade(0);
  }
};

TEST_F(CompensationTest, AGiftSurvivesAKillPaysOnceAndLeavesTheResearchAlone) {
  LeaveOnServer(R"({"des": "Sorry!", "diamond": 12.5, "coin": 1e9})");
  // Killed right after the gift arrived, so it must already be stored on the device.
  game.Kill();
  game.Start();
  BuyResearch();
  Play(R"(tap MainPanel/MessageBtn
          expect UpgradeManager/Desc Sorry!
          expect UpgradeManager/diamondText X12
          fits
          tap UpgradeManager/ReceiveBtn
          restart
          wait 3
          gone MainPanel/MessageBtn)");
  // The label cuts the amount to X12, but the full 12.5 is paid.
  EXPECT_EQ(Wallet::Diamond(), 12.5);
  EXPECT_NEAR(Wallet::Money(), 1e9, 1e6);
  EXPECT_EQ(Research().GetCurrentLevel(0), 1);
}

TEST_F(CompensationTest, NoButtonForAGiftThatIsInvalidUnreadableOrStillOnTheServer) {
  // The first gift has less than one of either currency, the second has no description. Neither is
  // offered.
  for (const char* gift : {R"({"des": "x", "diamond": 0.9, "coin": 0.9})", R"({"diamond": 5})"}) {
    LeaveOnServer(gift);
    Play("gone MainPanel/MessageBtn");
  }
  // The doubled brace is an escape of the format string, so the planted text is {oops, which
  // cannot be parsed. The call that removes a gift from the server is set to fail once.
  Play(fmt::format("planttext receive_gift_message {{oops\nfail {} 1",
                   platform::Backend::kRemovePlayerDataCall));
  // As the removal fails, the gift stays on the server. It is neither shown nor saved, because it
  // would come again and could be paid twice. The restart below removes it and then offers it.
  LeaveOnServer(R"({"trans_des": "wish_des", "coin": 1000})");
  Play("gone MainPanel/MessageBtn\nunsaved receive_gift_message");
  Play("restart\nwait 3\ntap MainPanel/MessageBtn\nexpect UpgradeManager/diamondText X1.00K");
}

TEST_F(CompensationTest, TheRefundReturnsTheDiamondsAndClearsTheResearch) {
  game.Start();
  // Read before the purchase, as the cost changes with the level.
  const double price = Research().GetCurrentUpgradeCost(0);
  BuyResearch();
  Play("restart\ntap UpgradeManager/ReceiveBtn\nrestart\ngone UpgradeManager/bg");
  EXPECT_EQ(Wallet::Diamond(), price);
  EXPECT_EQ(Research().GetCurrentLevel(0), 0);
}

TEST_F(CompensationTest, PastProgressFillsThePiggyBanksOnce) {
  Play("plant HasUnlockCityNum 5\nstart\nrestart");
  const auto& banks = store::PiggyBankController::Instance();
  std::vector<store::GameItem> expected;
  // Five unlocked cities stand for four completed moves to a next one, and each is worth one city
  // upgrade.
  for (int city = 0; city < 4; ++city) {
    store::MergeGameItems(expected, banks.GetPiggyBankCityUpgradeData(0));
  }
  for (int room = 0; room < 18; ++room) {
    store::MergeGameItems(expected, banks.GetPiggyBankLessonUpgradeData(0));
  }
  // The second start in the script must add nothing, or the amounts would be above this sum. The
  // order of the items does not matter.
  EXPECT_THAT(banks.GetOwnedPiggyBankData(0), testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace rewards
