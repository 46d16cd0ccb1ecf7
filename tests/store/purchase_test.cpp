/*
 * Buys store items in the running game with diamonds, watched ads, free books and platform
 * payments, then checks balances, cards, analytics events and stored purchase ids. A test prepares
 * the shop data or a failing platform call, starts the game, buys through StoreDataWrapper or a
 * tap, and steps the game with Play scripts, because payment answers and panels arrive only while
 * it runs. Kills and restarts in between show what was really stored. Shop edits have to be set
 * before game.Start(), which is when the fixture applies them.
 */
#include <fmt/core.h>

#include "foundation/hub/game_canvas_manager.h"
#include "platform/calls/service_calls.h"
#include "platform/files/player_folder.h"
#include "platform/prefs/key_value_store.h"
#include "services/analytics/analytics_event.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/purchase/store_controller.h"
#include "store/screen/store_panel_controller.h"
#include "store/store_fixture.h"

namespace store {
namespace {

using platform::Calls;
using platform::PurchasingService;
using testing::HasSubstr;
using enum GameItem::GameItemType;

class PurchaseTest : public StoreFixture {
 protected:
  static bool IsMasked() {
    return foundation::GameCanvasManager::Instance()->LoadingMask->ActiveSelf();
  }
  // Read from the shop data, so that the expected balances follow the configured pack instead of a
  // fixed number.
  static double PackDiamonds() {
    return StoreDataWrapper::GetGemStoreItemValue(Item(kDiamondPackId));
  }
  static std::string LastRaw(const char* name) {
    return services::AnalyticsEvent::Create(name).ToString();
  }

  // Opens the payment dialog, gives it half a second to appear and confirms it. Whether the goods
  // arrived is left to the caller to check.
  void Pay(const std::string& id) {
    StoreDataWrapper::BuyStoreItemByID(id);
    Play("wait 0.5\ntap PurchaseDialog/Buy\ngone PurchaseDialog");
  }
};

TEST_F(PurchaseTest, DiamondsMustCoverThePrice) {
  game.Start();
  const double price = Item(kSmallCoinPackId).costValue;
  const double coins = StoreDataWrapper::GetCoinStoreItemValue(Item(kSmallCoinPackId));
  // One diamond short is the closest balance that must still be refused, and the refusal must not
  // take anything.
  Wallet::SetDiamond(price - 1);
  StoreDataWrapper::BuyStoreItemByID(kSmallCoinPackId);
  EXPECT_EQ(Wallet::Diamond(), price - 1);
  EXPECT_FALSE(IsMasked());
  Play("event small_coin_buy_fail\nwait 2.5\nuntil BuyFailPanel 0\ngone BuyFailPanel 1");

  // Exactly the price is enough, so the balance ends at 0. Money starts at 0 too, which lets the
  // next check compare it with the pack's coins directly.
  Wallet::SetDiamond(price);
  Wallet::SetMoney(0);
  StoreDataWrapper::BuyStoreItemByID(kSmallCoinPackId);
  EXPECT_EQ(Wallet::Diamond(), 0);
  EXPECT_EQ(Wallet::Money(), coins);
  EXPECT_THAT(LastRaw("T0G"), HasSubstr(fmt::format("E:5, I:2, C:{}, A:0, O:1", price)));

  // The counter waits for the coins to land.
  Play("wait 1\ntap BuySuccessPanel/BigButton");
  // Money() already holds the coins here, while the displayed amount stays frozen until they land.
  EXPECT_EQ(Wallet::ShowMoney(), 0);
  EXPECT_TRUE(game.Until([] { return !Wallet::freeze(); }, 2));
  // The campus may earn a little during the waits, so equality would be too strict. A second grant
  // would bring the money to at least twice the pack.
  EXPECT_LT(Wallet::Money(), 2 * coins);
}

TEST_F(PurchaseTest, AnItemPricedInAdsCountsWholeVideosAndSellsOnceADay) {
  editShop = [](Json& shop) { ShopEntry(shop, kSmallBookId)["cost_value"] = 3; };
  game.Start();
  StorePanelController::Instance()->Show();
  const std::string buy = "tap small_card_collection/BuyBtn";
  // With no video ready the tap must not start one.
  ads->ready = false;
  Play("wait 0.5\n" + buy);
  EXPECT_EQ(ads->played, 0);

  ads->ready = true;
  Play(buy);
  // A video broken off counts for nothing, which is why the first round of the loop still expects
  // 0 watched.
  ads->playing.abandon();
  // The checks see 0, 1 and 2 videos before each further one. The third video meets the price of
  // 3, grants the cards and sets the count back to 0.
  for (int watched = 0; watched < 3; ++watched) {
    EXPECT_EQ(Item(kSmallBookId).GetAdWatchTimes(), watched);
    EXPECT_EQ(OwnedCopies(), 0);
    Play(buy);
    ads->playing.given();
  }
  EXPECT_GT(OwnedCopies(), 0);
  EXPECT_EQ(Item(kSmallBookId).GetAdWatchTimes(), 0);

  Play("kill");
  StorePanelController::Instance()->Show();
  Play("expect small_card_collection/OtherText has tomorrow\ngone small_card_collection/BuyBtn");
  // A day is 86400 seconds, after which the item is offered for ads again.
  Play("restart 86400");
  StorePanelController::Instance()->Show();
  Play("until small_card_collection/AD");
}

TEST_F(PurchaseTest, AWatchedAdTowardAnItemOutlivesAKill) {
  game.Start();
  StorePanelController::Instance()->Show();
  Play("wait 0.5\ntap small_card_collection/BuyBtn");
  ads->playing.given();
  // The kill comes straight after the reward, so the count of 1 must have been stored by then.
  Play("kill");
  EXPECT_EQ(Item(kSmallBookId).GetAdWatchTimes(), 1);
  EXPECT_EQ(OwnedCopies(), 0);
}

TEST_F(PurchaseTest, FreeBooksGoFirstAndTheTutorialsBookUsesNoneUp) {
  struct StoreStep : TutorialPort {
    bool StepStore_IsRunning() override { return true; }
    void StepStore_OnBookGranted() override {}
  };
  game.Start();
  // Without diamonds only a free book can be had, so any new card proves that the free count was
  // used.
  Wallet::SetDiamond(0);
  StoreDataWrapper::IncreaseBigMagicBookFreeNum();
  game.Restart();
  EXPECT_TRUE(StoreDataWrapper::HasFreeStoreItem());
  StoreDataWrapper::BuyStoreItemByID(kBigBookId);
  const int copies = OwnedCopies();
  EXPECT_GT(copies, 0);
  Play("kill");
  // The free book was used up before the kill and there are no diamonds, so this purchase must add
  // no copies.
  StoreDataWrapper::BuyStoreItemByID(kBigBookId);
  EXPECT_EQ(OwnedCopies(), copies);
  EXPECT_FALSE(StoreDataWrapper::HasFreeStoreItem());

  engine::Provide<TutorialPort>(std::make_unique<StoreStep>());
  StoreDataWrapper::IncreaseSmallMagicBookFreeNum();
  StoreDataWrapper::BuyStoreItemByID(kSmallBookId);
  EXPECT_GT(OwnedCopies(), copies);
  // The book of the tutorial step was granted, yet the free one added just before is still there.
  EXPECT_EQ(StoreDataWrapper::GetStoreItemFreeNum(kSmallBookId), 1);
}

TEST_F(PurchaseTest, EveryRefusalIsReportedAndGrantsNothing) {
  editShop = [](Json& shop) { ShopEntry(shop, "gem_collection_1.99")["id"] = "unlisted"; };
  game.Start();
  Wallet::SetDiamond(0);
  // The position in the list is the failure code given to the platform call, so code 4 has to be
  // reported as UserCancelled. Reordering the list breaks the test.
  const char* reasons[] = {"PurchasingUnavailable",
                           "ExistingPurchasePending",
                           "ProductUnavailable",
                           "SignatureInvalid",
                           "UserCancelled",
                           "PaymentDeclined",
                           "DuplicateTransaction",
                           "Unknown",
                           "Other"};
  for (int code = 0; code < std::ssize(reasons); ++code) {
    Calls().Fail(PurchasingService::kPurchaseCall, 1, {code, ""});
    StoreDataWrapper::BuyStoreItemByID(kDiamondPackId);
    // The mask goes up with the request and comes down only when the answer is handled, which
    // needs the game to run.
    EXPECT_TRUE(IsMasked());
    Play(fmt::format("events 1 gem_iap_fail reason={}", reasons[code]));
    EXPECT_FALSE(IsMasked());
  }

  StoreDataWrapper::BuyStoreItemByID("unlisted");
  Play("event gem_iap_fail store_id=unlisted reason=ProductUnavailable\ngone BuyFailPanel 0");
  // The nine calls are those of the loop. The unlisted item was refused before a purchase call was
  // made.
  EXPECT_EQ(Calls().Count(PurchasingService::kPurchaseCall), std::ssize(reasons));
  EXPECT_EQ(Wallet::Diamond(), 0);
}

TEST_F(PurchaseTest, AFailedStartIsRetriedEveryFiveSecondsAndThenThePricesAppear) {
  // Set up before the start because the first attempt to initialize is made during it.
  BeforeStart([] { Calls().Fail(PurchasingService::kInitializeCall, 2); });
  game.Start();
  StorePanelController::Instance()->Show();
  StoreDataWrapper::BuyStoreItemByID(kDiamondPackId);
  Play(R"(event gem_iap_fail reason=IAPManagerNotInitialized
          expect gem_collection_2.499/OtherText has Loading
          wait 6)");
  // Attempts fall at about 0, 5 and 10 seconds. After 6 seconds two have failed, after 11 the
  // third has succeeded, and 10 more seconds must not add a fourth.
  EXPECT_EQ(Calls().Count(PurchasingService::kInitializeCall), 2);
  Play("wait 5\nexpect gem_collection_2.499/RealMoneyText $4.99\nwait 10");
  EXPECT_EQ(Calls().Count(PurchasingService::kInitializeCall), 3);
}

TEST_F(PurchaseTest, APaidPurchaseIsGrantedOnceWhereverTheGameIsKilled) {
  // Each function runs before the payment and decides how far its handling gets before the kill.
  const std::pair<const char*, void (*)()> moments[] = {
      {"before the grant is stored",
       [] {
         platform::Prefs().Abandon();
         Calls().Fail(PurchasingService::kConfirmCall);
       }},
      {"before the purchase is completed", [] { Calls().Fail(PurchasingService::kConfirmCall); }},
      {"afterwards", [] {}}};
  game.Start();
  const double diamonds = Wallet::Diamond();
  std::size_t bought = 0;
  for (const auto& [moment, cutOff] : moments) {
    SCOPED_TRACE(moment);
    cutOff();
    Pay(kDiamondPackId);
    ++bought;
    // Once more on the loading screen, with the purchase waiting for the campus.
    game.Kill();
    game.Launch();
    ASSERT_TRUE(game.Until(StoreDataWrapper::IsStoreInited));
    Play("kill\nwait 0.5\nkill\nwait 0.5");
    // The rounds share one game, so the total grows by one pack each time: two packs after the
    // second round. A lost or repeated grant shifts it by a whole pack.
    EXPECT_EQ(Wallet::Diamond(), diamonds + static_cast<double>(bought) * PackDiamonds());
    EXPECT_EQ(Storage().GetBoughtStoreItemIdList().size(), bought);
  }
}

TEST_F(PurchaseTest, APurchaseStaysUnfinishedWhileItsGrantCannotBeStored) {
  struct FullDisk : platform::KeyValueStore {
    void Commit(const Keys&) override { throw std::runtime_error("no space left"); }
  };
  game.Start();
  engine::Provide<platform::KeyValueStore>(std::make_unique<FullDisk>());
  Pay(kDiamondPackId);
  // Confirming first would end the purchase on the platform's side with nothing stored to show for
  // it.
  EXPECT_EQ(Calls().Count(PurchasingService::kConfirmCall), 0);
  Play("kill\nuntil BuySuccessPanel/GemDesc");
}

TEST_F(PurchaseTest, LeftOverPurchasesArePresentedOneAfterAnother) {
  game.Start();
  const double diamonds = Wallet::Diamond();
  // Maps transaction ids to store item ids. The second names an item the shop does not have, which
  // must be logged and must not hold up the third.
  platform::Folder().Write(
      "unfinished_purchases.json",
      platform::AsBytes(
          R"({"t1": "gem_collection_2.499", "t2": "gone.99", "t3": "big_package.1999"})"));
  Play("kill\nwait 2");
  EXPECT_EQ(Wallet::Diamond(), diamonds + PackDiamonds());
  Play("tap BuySuccessPanel/BigButton\nuntil OpenCardController/SkipBtn");
  EXPECT_GT(OwnedCopies(), 0);
  Play("event legendary_kit_iap_success transaction_id=t3 count=2");
  EXPECT_THAT(Logged("can not find storeItem: gone.99"), testing::SizeIs(1));
}

TEST_F(PurchaseTest, DiamondsAddUpButALaterCardEntryReplacesAnEarlierOne) {
  game.Start();
  Wallet::SetDiamond(0);
  // The diamonds add up to 10 + 20 = 30, but of the blue cards only the later 5 count, not 7. The
  // Null entry is dropped, and the cards come after both diamond entries in the result.
  const auto granted = StoreController::UseGameItems(
      {{2, BlueCard}, {10, Gem}, {9, Null}, {5, BlueCard}, {20, Gem}}, true, true);
  EXPECT_EQ(Wallet::Diamond(), 30);
  EXPECT_EQ(OwnedCopies(), 5);
  EXPECT_EQ(granted.at(1).value, 20);
  EXPECT_EQ(granted.at(2).type, PackageItem::PackageItemType::Card);
}

TEST_F(PurchaseTest, UnlocksFillBothPiggyBanksAndBuyingEmptiesOne) {
  editShop = [](Json& shop) {
    shop["piggy_bank_list"][0]["lesson_upgrade_add_game_item_list"] = Json::parse(
        R"([{"game_item_type": "purple_card", "value": 2}, {"game_item_type": "gem", "value": 10}])");
    shop["piggy_bank_list"][1]["lesson_upgrade_add_game_item_list"] = Json::parse(
        R"([{"game_item_type": "blue_card", "value": 3}, {"game_item_type": "gem", "value": 5}])");
  };
  game.Start();
  Wallet::SetDiamond(0);
  const auto& piggyBanks = PiggyBankController::Instance();
  piggyBanks.UnlockLesson();
  // Returns what this one unlock added to both banks, with the diamonds merged: 10 + 5 = 15.
  EXPECT_EQ(piggyBanks.UnlockLesson(),
            (std::vector<GameItem>{{2, PurpleCard}, {15, Gem}, {3, BlueCard}}));

  Pay(kSmallPiggyBankId);
  // Two unlocks put 2 x 2 purple cards and 2 x 10 diamonds into this bank.
  Play("event small_bank_iap_success card_b=0 card_p=4 gem=20 count=1 progress=101");
  EXPECT_THAT(LastRaw("T0G"), HasSubstr("E:9, I:2, C:20, A:20, O:0"));
  EXPECT_THAT(LastRaw("af_purchase"), HasSubstr("af_revenue:0.99, af_currency:USD"));
  Play("kill");
  EXPECT_EQ(Wallet::Diamond(), 20);
  EXPECT_EQ(OwnedCopies(), 4);
  EXPECT_TRUE(StoreDataWrapper::IsPiggyBankEmpty(PiggyBankType::purple));
  // The other bank keeps its two fillings, 2 x 3 blue cards and 2 x 5 diamonds. The controller is
  // fetched again because the game was killed since.
  EXPECT_EQ(PiggyBankController::Instance().GetOwnedPiggyBankData(1),
            (std::vector<GameItem>{{6, BlueCard}, {10, Gem}}));
}

TEST_F(PurchaseTest, OnlyAVisitOfUnderThreeSecondsIsAQuickExit) {
  game.Start();
  StoreController::Instance().ReportEnterStore("2");
  game.Wait(3.1);
  StoreController::Instance().ReportExitStoreWithoutAnyAction();
  EXPECT_THAT(LastRaw("T0C1"), testing::Not(HasSubstr("S:")));
  // Entering again has to restart the clock, or the visit would measure 3.1 + 2.5 seconds and miss
  // the limit.
  StoreController::Instance().ReportEnterStore("3");
  game.Wait(2.5);
  StoreController::Instance().ReportExitStoreWithoutAnyAction();
  EXPECT_THAT(LastRaw("T0C1"), HasSubstr("M:1, F:1, G:101, S:3, T:2"));
}

}  // namespace
}  // namespace store
