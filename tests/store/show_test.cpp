/*
 * Runs the card-opening show, the success overlay, the item detail and the card flights in the
 * real game, and checks what the player sees and which callbacks run. Cards are added to the
 * collection first and only then handed to the show, which presents a grant that has already
 * happened. The tests move it on with taps and skips in Play scripts, or poll its animator state.
 * Callbacks are counted, since a panel that is used again must not run an earlier one.
 */
#include "engine/animation/animator.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/text/label.h"
#include "foundation/guide/new_guide_helper.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/package_item_panel.h"
#include "store/piggy_bank/card_animation_controller.h"
#include "store/screen/store_item_detail.h"
#include "store/show/buy_success_panel.h"
#include "store/show/open_card_controller.h"
#include "store/store_fixture.h"

namespace store {
namespace {

using engine::Process;
using foundation::NewGuideHelper;
using testing::ElementsAre;
using ItemType = PackageItem::PackageItemType;

class ShowTest : public StoreFixture {
 protected:
  static OpenCardController& TheShow() { return *OpenCardController::Instance(); }
  // The copies are owned before the item is built, so the show has to work back to the count
  // before the grant. The item points at the game's own card and does not copy it.
  static PackageItem Granted(const std::string& cardId, int copies) {
    const Card& card = StoreDataWrapper::GetCardByID(cardId);
    card.AddOwnedCardNum(copies);
    return {ItemType::Card, static_cast<double>(copies), &card};
  }
  static std::size_t CardsInList() {
    return Find("OpenCardController/scrollRect").GetAllInChildren<CardFront>().size();
  }
  bool Reaches(std::string_view state) {
    return game.Until([state] { return TheShow().animator->CurrentState() == state; });
  }
};

TEST_F(ShowTest, CountsACardUpCopyByCopyAndWaitsForATap) {
  editCards = [](Json& cards) {
    // Own thresholds keep the expected steps independent of the real card data.
    CardEntry(cards, "city_cost")["level_upgrade_amount_list"] = {1, 2, 4};
  };
  game.Start();
  // The first copy meets the threshold of 1, so the card enters the show at level 1 with 0 of 2.
  Granted("city_cost0", 1);
  TheShow().Show({Granted("city_cost0", 3), {ItemType::Golden, 1500}, {ItemType::Gem, 40}});
  ASSERT_TRUE(Reaches("CardOpen"));

  const MagicCard& tile = *TheShow().packageItemPanel->cardPanel;
  std::vector<std::string> seen;
  ASSERT_TRUE(game.Until([&] {
    const std::string now =
        tile.CardCount->Text() + " " + tile.Level->Text() + " " + tile.progress->Text();
    // Only changes are recorded, so the result does not depend on how many frames a step lasts.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
    return TheShow().animator->CurrentState() == "Waiting";
  }));
  // The second of the three copies fills 2/2, which shows as level 2 with 0/4, and the third
  // leaves 1/4.
  EXPECT_THAT(seen, ElementsAre("x0 1 0/2", "x1 1 1/2", "x2 2 0/4", "x3 2 1/4"));
  // Time alone must not move the show on, so the closing list is still empty.
  game.Wait(5);
  EXPECT_EQ(CardsInList(), 0u);

  Play(R"(tapat 50 50
          expect Stage/coinDesc 1.50K
          wait 1
          tapat 50 50
          expect Stage/gemDesc x40
          tapuntil OpenCardController/NightSky OpenCardController/closeBtn
          expect OpenCardController/scrollRect/CardCount x3
          gone OpenCardController/SkipBtn)");
  // One entry each for the card, the coins and the diamonds.
  EXPECT_EQ(CardsInList(), 3u);
}

TEST_F(ShowTest, SkipsToTheEndAndItsCallbackMayStartTheNextShow) {
  game.Start();
  std::vector<PackageItem> many;
  for (int index = 0; index < 12; ++index) {
    many.push_back(Granted(StoreDataWrapper::GetCardIDByIndex(index), 10));
  }
  int closed = 0;
  // The callback opens the next show while the first is closing, so the closing must not wipe out
  // what the callback has just set up.
  TheShow().Show(many, {Process(), [&] {
                          ++closed;
                          TheShow().Show({Granted("vip_income0", 1), {ItemType::Gem, 5}});
                        }});
  Play("wait 0.5\ntap OpenCardController/SkipBtn\nuntil OpenCardController/closeBtn 15");
  EXPECT_EQ(CardsInList(), 12u);

  Play("tap OpenCardController/closeBtn\nwait 6\nuntil OpenCardController/SkipBtn");
  // The twelve cards of the first show must be gone before the second fills the list with its own
  // two entries.
  EXPECT_EQ(CardsInList(), 0u);
  Play("tapuntil OpenCardController/NightSky OpenCardController/closeBtn");
  EXPECT_EQ(CardsInList(), 2u);
  Play("tap OpenCardController/closeBtn");
  // The second show was given no callback, so a count of 2 would mean that the first one was kept.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(TheShow().isShow());
}

TEST_F(ShowTest, AGrantWithNothingToShowEndsAtOnce) {
  game.Start();
  // With every card at its maximum the book has nothing left to give.
  FillEveryCard();
  std::vector<NewGuideHelper::Command> commands;
  // Subscribed before the show, because both commands are sent inside the call to Show.
  NewGuideHelper::ReceiveCommandDelegate().Add(
      Process(), [&](NewGuideHelper::Command command) { commands.push_back(command); });
  bool closed = false;
  TheShow().Show(StoreDataWrapper::UseStoreItem(Item(kBigBookId), true, true),
                 {Process(), [&] { closed = true; }});
  // Checked without a step of the game: the callback must already have run when Show returns.
  EXPECT_TRUE(closed);
  EXPECT_FALSE(TheShow().isShow());
  EXPECT_THAT(commands, ElementsAre(NewGuideHelper::Command::OnOpenCardBegin,
                                    NewGuideHelper::Command::OnOpenCardEnd));
}

TEST_F(ShowTest, AGiftedBookStaysForItsFlightAndItsCloseEventRunsOnce) {
  game.Start();
  BuySuccessPanel& overlay = *BuySuccessPanel::Instance();
  int taps = 0;
  const auto flyAway = [&] {
    ++taps;
    // The overlay closes only when the flight is over, through the callback handed to the
    // animation.
    overlay.BookMoveAnim({&overlay, &BuySuccessPanel::Close});
  };
  overlay.PlayBookAnim(1, {Process(), flyAway}, false);
  Play("tap BuySuccessPanel/BigButton\nwait 1\nuntil BuySuccessPanel 0\ngone BuySuccessPanel 1");
  // The same overlay now shows diamonds. Its tap must close it without running the book's event
  // again, so taps stays 1.
  overlay.PlayGemAnim(0, 30);
  Play("expect BuySuccessPanel/GemDesc 30\ntap BuySuccessPanel/BigButton\ngone BuySuccessPanel 0");
  EXPECT_EQ(taps, 1);
}

TEST_F(ShowTest, TheItemDetailStartsClosedAndClosesByItsButton) {
  // Play also starts the game here, so this line has to come before the panel's instance is used.
  Play("gone StoreItemDetail 0");
  StoreItemDetail::Instance()->Open();
  Play("tap StoreItemDetail/CloseBtn\ngone StoreItemDetail");
}

TEST_F(ShowTest, ACityChangesCardsFlyOnceInTheNextScene) {
  using enum GameItem::GameItemType;
  game.Start();
  const auto landings = [] {
    return engine::SilentAudioDevice::Instance().TimesHeard("piggy_coin");
  };
  CardAnimationController::Instance()->PlayCardAddAnim({{2, BlueCard}, {9, Gem}, {1, PurpleCard}},
                                                       true);
  // The flights are held back for the next scene, so nothing lands in this one.
  game.Wait(3);
  EXPECT_EQ(landings(), 0);
  // Two kinds of card with three streams each and one for the diamonds make 7. The second reload
  // must leave it at 7, as the flights are used up by the first.
  for (int reload = 0; reload < 2; ++reload) {
    ReloadScene();
    CardAnimationController::Instance()->PlayCardChangeCity();
    game.Wait(3);
    // Three streams for each kind of card, and the diamonds.
    EXPECT_EQ(landings(), 7);
  }
}

}  // namespace
}  // namespace store
