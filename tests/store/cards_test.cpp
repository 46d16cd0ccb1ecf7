/*
 * Follows a card from its configuration to the owned count, the bonus it gives and the tile that
 * shows it. Tests change the card configuration through editCards before the start, add or draw
 * copies, and compare the saved counts, the converted bonuses and the collection panel. The panel
 * refreshes from the counts, so tiles are read after each change. Draws take their randomness from
 * the engine's stream, which a test can seed to repeat a run.
 */
#include <fmt/core.h>

#include <array>
#include <map>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/image.h"
#include "foundation/hub/game_canvas_manager.h"
#include "scenes/store/card_tile.h"
#include "services/analytics/analytics_event.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/magic_card_panel.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/card_views/object_pool.h"
#include "store/cards/card_data_warpper.h"
#include "store/store_fixture.h"

namespace store {
namespace {

using campus::ShopBase;
using enum campus::CardType;

class CardsTest : public StoreFixture {
 protected:
  static CardController& Cards() { return CardController::Instance(); }
  static MagicCardPanel& Collection() {
    return *MagicCardPanelController::Instance()->magicCardPanel;
  }
};

TEST_F(CardsTest, TheOwnedCountDecidesLevelBonusAndProgress) {
  editCards = [](Json& cards) {
    // Amounts are per level and add up: level 1 needs 1 copy, level 2 needs 3 and level 3 needs 7.
    CardEntry(cards, "lesson_speed")["level_upgrade_amount_list"] = {1, 2, 4};
    CardEntry(cards, "lesson_speed")["level_bouns"] = {1.1, 1.3, 1.6};
  };
  game.Start();
  const Card& card = Cards().GetCard("lesson_speed0");
  const struct {
    int owned;
    const char* level;
    const char* bonus;
    const char* progress;
    // Progress counts from the current level's start: 6 copies are 3 past the 3 of level 2, out of
    // 4, so 3/4. At the top level the bar stays full, and the 2 copies beyond 7 don't show.
    float bar;
  } cases[] = {{1, "1", "x1.1", "0/2", 0}, {2, "1", "x1.1", "1/2", 0.5f},
               {3, "2", "x1.3", "0/4", 0}, {6, "2", "x1.3", "3/4", 0.75f},
               {7, "3", "x1.6", "4/4", 1}, {9, "3", "x1.6", "4/4", 1}};

  EXPECT_FALSE(Collection().magicCardPanelItems.front()->Front->ActiveSelf());
  // A level past the last one is held to the last, whose total is 1 + 2 + 4.
  EXPECT_EQ(card.GetUpgradeNeedCardNum(99), 7);
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.owned);
    // AddCardNum adds, so only the difference to the wanted count is passed; the counts in the
    // table rise.
    StoreDataWrapper::AddCardNum(card.id, expected.owned - card.GetOwnedCardNum());
    const MagicCard& tile = *Collection().magicCardPanelItems.front();
    EXPECT_TRUE(tile.Front->ActiveSelf());
    EXPECT_EQ(tile.Title->Text(), "Swift Lesson");
    EXPECT_EQ(tile.Level->Text(), expected.level);
    EXPECT_EQ(tile.Bonus->Text(), expected.bonus);
    EXPECT_EQ(tile.progress->Text(), expected.progress);
    EXPECT_EQ(tile.scrollbar->Value(), expected.bar);
  }
}

TEST_F(CardsTest, EachTypeIsNeutralUntilOwnedAndThenConverted) {
  editCards = [](Json& cards) {
    for (Json& card : cards["card_list"]) card["level_bouns"][0] = 16;
  };
  game.Start();
  const struct {
    Card::CardType type;
    double neutral;
    double owned;
    const char* shown;
  } cases[] = {{LessonSpeed, 1, 0.0625, "x16"},    {LessonUpgradeCost, 1, 0.0625, "x16"},
               {LessonIncome, 1, 16, "x16"},       {SpecialStudent, 0, 0.16, "16%"},
               {VipIncome, 0, 3, "Lv.16"},         {OfflineIncomeFactor, 0, 57600, "+16"},
               {TeacherAdEffect, 0, 16, "+16"},    {BonusAdEffect, 0, 960, "+16"},
               {ShipAdEffect, 0, 16, "+16"},       {CityCost, 1, 0.0625, "x16"},
               {MagicShopSpeed, 1, 0.0625, "x16"}, {TotalIncome, 1, 16, "x16"},
               {MagicShopIncome, 1, 16, "x16"}};
  // Both are read before a card is owned, as the base for the products at the end.
  const double fee = ShopBase::ShopList()[0]->GetProductSellValue();
  const double cityPrice = campus::CityChain::GetCityUnlockPrice();

  for (const auto& expected : cases) {
    const Card& card = Cards().GetCard(expected.type, 0);
    SCOPED_TRACE(card.id);
    EXPECT_EQ(CardDataWarpper::GetBonus(expected.type, 0), expected.neutral);
    EXPECT_THAT(CardDataWarpper::GetCardDesc(card), testing::HasSubstr("16"));
    card.AddOwnedCardNum(1);
    EXPECT_DOUBLE_EQ(CardDataWarpper::GetBonus(expected.type, 0), expected.owned);
    EXPECT_EQ(StoreDataWrapper::GetCardBonusByID(card.id), expected.shown);
  }
  // VIP levels don't convert in proportion: 16 gave 3 and 100 gives 9, each the square root less
  // one.
  EXPECT_EQ(CardDataWarpper::CalculateCardBouns(Cards().GetCard(VipIncome, 0), 100), 9);
  // Only classroom 0's card is owned, so classroom 1 stays neutral.
  EXPECT_EQ(CardDataWarpper::GetBonus(LessonIncome, 1), 1);
  // The classroom's own income card and the card for total income multiply each other.
  EXPECT_DOUBLE_EQ(ShopBase::ShopList()[0]->GetProductSellValue(), fee * 16 * 16);
  EXPECT_DOUBLE_EQ(campus::CityChain::GetCityUnlockPrice(), cityPrice / 16);
}

TEST_F(CardsTest, DrawsNeverLoseACopyThatHadRoomNorOverfillACard) {
  game.Start();
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    // A fixed seed for each round lets a failure be repeated; SCOPED_TRACE names it.
    engine::Random::Stream() = engine::RandomStream(seed);
    Storage().data.erase("ownedCardsNum");
    const int lastRevealed = seed % 4;
    StoreDataWrapper::SetHasShowLessonCardGroupMaxIndex(lastRevealed);

    // From empty until every card is full.
    for (int totalRoom = 1; totalRoom > 0;) {
      std::array<int, 3> room{};
      std::map<const Card*, int> before;
      for (const Card& card : Cards().cards) {
        before[&card] = card.GetOwnedCardNum();
        // Cards of classrooms not yet revealed can't be drawn, so their room doesn't count.
        if (card.lessonIndex > lastRevealed) continue;
        room[static_cast<int>(card.quality)] += card.GetMaxCardNum() - card.GetOwnedCardNum();
      }
      // When this reaches 0 the pass still runs to its end, so a draw with every card full is
      // tested too.
      totalRoom = room[0] + room[1] + room[2];
      const std::array asked = {engine::Random::Range(0, 400), engine::Random::Range(0, 90),
                                engine::Random::Range(0, 12)};

      std::array<int, 3> drawn{};
      for (const auto& [card, count] : Cards().DrawRandomNewCards(asked[0], asked[1], asked[2])) {
        ASSERT_GT(count, 0);
        ASSERT_LE(card->lessonIndex, lastRevealed);
        // This also catches a card listed twice: its first count alone would fall short of what it
        // now owns.
        ASSERT_EQ(card->GetOwnedCardNum(), before.at(card) + count);
        ASSERT_LE(card->GetOwnedCardNum(), card->GetMaxCardNum());
        drawn[static_cast<int>(card->quality)] += count;
      }
      for (int quality = 0; quality < 3; ++quality) {
        // Copies beyond the room are dropped, none before: 12 asked with room for 5 gives 5, and 5
        // asked with room for 12 gives 5.
        ASSERT_EQ(drawn[quality], std::min(asked[quality], room[quality]));
      }
    }
  }
}

TEST_F(CardsTest, ADrawIsSpreadByItsRowAndReportedTenCardsToAnEvent) {
  editCards = [](Json& cards) {
    cards["open_card_collection_config_list"] = Json::parse(
        R"([{"min_num_of_card": 10, "max_num_of_card": 10, "min_num_of_type": 2, "max_num_of_type": 2}])");
  };
  game.Start();
  // An empty draw must send no event, or the count of card_add_0 below would be 2.
  Cards().DrawRandomNewCards(0, 0, 0);
  const auto spread = Cards().DrawRandomNewCards(10, 0, 0);
  ASSERT_EQ(spread.size(), 2u);
  // Ten copies on two cards: the first gets 5 to 7 and the other the rest.
  EXPECT_THAT(spread[0].count, testing::AllOf(testing::Ge(5), testing::Le(7)));
  // Ten cards go into one event, so the 43 cards fill the events 0 to 4 and there is no event 5.
  Play(fmt::format("events 1 card_add_0 {}={}\nevents 1 card_owned_4\nevents 0 card_owned_5",
                   spread[0].card->id, spread[0].count));

  // Eleven is outside the only row, which covers 10, and goes to a single card.
  EXPECT_EQ(Cards().DrawRandomNewCards(0, 0, 11).size(), 1u);
  // A new event of the same name starts without the parameters of the one already sent.
  EXPECT_THAT(services::AnalyticsEvent::Create("card_add_0").ToString(),
              testing::Not(testing::HasSubstr(spread[0].card->id)));
}

TEST_F(CardsTest, AClassroomRevealsItsCardsForGoodAndTheTilesAreReused) {
  game.Start();
  // Three cards for the first classroom and ten that belong to none.
  EXPECT_EQ(Collection().magicCardPanelItems.size(), 3u + 10);

  Wallet::SetMoney(1e300);
  ASSERT_TRUE(ShopBase::ShopList()[3]->Unlock(false));
  // Unlocking the fourth classroom also shows the cards of the two before it, though these weren't
  // unlocked here.
  EXPECT_EQ(Collection().magicCardPanelItems.size(), 4 * 3u + 10);
  EXPECT_EQ(Collection().magicCardPanelVerticalTitles[3]->Title->Text(),
            foundation::GameCanvasManager::GetClassroomName(3));

  const auto countTiles = [] {
    return engine::Scenes::Root().GetAllInChildren<MagicCard>().size();
  };
  const std::size_t tiles = countTiles();
  MagicCardPanelController::Instance()->ResetCards();
  // Rebuilding the panel must take its tiles from those already made; new ones would raise the
  // count with each reset.
  EXPECT_EQ(countTiles(), tiles);

  ShopBase::ResetByChangeCity();
  game.Restart();
  ASSERT_FALSE(ShopBase::ShopList()[3]->IsUnlocked());
  // The highest classroom shown is saved apart from the unlocked ones, so its cards stay after a
  // change of city.
  EXPECT_EQ(Collection().magicCardPanelItems.size(), 4 * 3u + 10);
}

TEST_F(CardsTest, ThePoolWarmsUpToACountAndMakesNothingForNone) {
  game.Start();
  ObjectPool& pool = *ObjectPool::Instance();
  // The pool has children of its own already, so the checks compare with this count.
  const int parked = pool.node().ChildCount();
  for (const int count : {-1, -20, 0}) {
    EXPECT_NO_THROW(pool.WarmUp(ObjectPool::RecycleObjectType::OpenCardFront, count)) << count;
    EXPECT_EQ(pool.node().ChildCount(), parked) << count;
  }
  pool.WarmUp(ObjectPool::RecycleObjectType::OpenCardFront, 2);
  // The count is a target, not an addition: with two parked, asking for one makes nothing.
  pool.WarmUp(ObjectPool::RecycleObjectType::OpenCardFront, 1);
  EXPECT_EQ(pool.node().ChildCount(), parked + 2);
}

TEST_F(CardsTest, ATileTakesOverThePlaceAndThePartsThatAnotherShows) {
  game.Start();
  const Card& card = Cards().GetCard(CityCost, 0);
  card.AddOwnedCardNum(1);
  MagicCard& original = scenes::AddCardTile(engine::Scenes::Root());
  auto& piggyCard = original.node().Add<PiggyCard>();
  // Init works on this tile, so it has to be set first.
  piggyCard.magicCard = original;
  piggyCard.Init(card);
  original.node().SetPosition({30, 40});

  MagicCard& copy = scenes::AddCardTile(engine::Scenes::Root());
  copy.CopyFrom(original);
  EXPECT_EQ(copy.node().Position(), original.node().Position());
  EXPECT_TRUE(copy.Front->ActiveSelf());
  EXPECT_FALSE(copy.Back->node().ActiveSelf());
  // The copy started as a plain tile, so its hidden parts show that CopyFrom takes over visibility
  // along with the position.
  EXPECT_FALSE(copy.scrollbar->node().ActiveSelf());
}

TEST_F(CardsTest, TheDebugButtonsAddCopies) {
  // Set before the start, so that the buttons are there when the panel opens.
  game.options.miscSettings["debug_add_card_btn"] = true;
  game.Start();
  MagicCardPanelController::Instance()->Show();
  Play("wait 0.5\ntap MagicCardPanel/DebugAddBtn\ntap MagicCardPanel/DebugAddBtn2");
  // The sum of both taps, as the card starts unowned.
  EXPECT_EQ(StoreDataWrapper::GetOwnCardNum("lesson_speed0"), 21);
  EXPECT_TRUE(foundation::GameConfig::hasAddMoneyButton());
}

}  // namespace
}  // namespace store
