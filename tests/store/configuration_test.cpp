/*
 * Checks that faulty shop or card data stops the start with a message that names the fault, that
 * the shipped data is complete, and that the saved store data keeps its format and survives
 * damage. Faults go in through the fixture's editShop and editCards, which change the JSON while
 * the game loads it. The storage tests work on the same saved text that the game reads, under the
 * key store_storage.
 */
#include <fmt/core.h>

#include <set>

#include "foundation/config/config_value.h"
#include "foundation/save/storage_manager.h"
#include "platform/prefs/key_value_store.h"
#include "store/cards/card_data_warpper.h"
#include "store/purchase/store_controller.h"
#include "store/store_fixture.h"

namespace store {
namespace {

using testing::HasSubstr;
using testing::Not;

class ConfigurationTest : public StoreFixture {
 protected:
  // One change to the configuration: where it goes, as a JSON pointer whose list positions count
  // from 0, what is put there, and a part of the expected message.
  struct Fault {
    const char* pointer;
    Json value;
    const char* message;
  };

  void ExpectEachStopsTheStart(std::function<void(Json&)>& edit, const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
      // Replaces the edit of the round before, so each start has exactly one fault and the message
      // can't come from another.
      edit = [&fault](Json& json) { json[Json::json_pointer(fault.pointer)] = fault.value; };
      EXPECT_THAT([&] { game.Start(); },
                  testing::ThrowsMessage<foundation::ConfigError>(HasSubstr(fault.message)));
      // Clears away the half-started game so that the next round can start again.
      game.Kill();
    }
  }
};

TEST_F(ConfigurationTest, ABadShopStopsTheStart) {
  // Some faults break a link between entries rather than a value: a renamed item leaves its
  // partner alone, and a reward points at something that isn't there.
  ExpectEachStopsTheStart(
      editShop, {{"/store_item_list/0/store_item_type", "hat", "invalid store item type: hat"},
                 {"/store_item_list/0/cost_type", "beans", "invalid cost type: beans"},
                 {"/store_item_list/0/quality", -1, "invalid quality of card collection: -1"},
                 {"/store_item_list/4/quality", 6, "invalid quality of gem collection: 6"},
                 {"/store_item_list/1/id", kSmallBookId, "two store items"},
                 {"/store_item_list/2/game_item_list", Json::array(), "first reward"},
                 {"/store_item_list/10/id", "other.99", "must both be for sale"},
                 {"/store_item_list/12/game_item_list/0/value", 7, "does not exist"},
                 {"/piggy_bank_list/1/id", 0, "two piggy banks"},
                 {"/store_item_group_order/1/store_item_type", "card_collection",
                  "Can not create same StoreItemGroup twice"}});
}

TEST_F(ConfigurationTest, BadCardsStopTheStart) {
  ExpectEachStopsTheStart(
      editCards,
      {{"/card_list/3/type", "Lesson_speed", "Invalid card type: Lesson_speed"},
       {"/card_list/3/quality", 3, "Invalid card quality: 3"},
       {"/card_list/3/type", "city_cost", "two cards have the id city_cost0"},
       {"/card_list/3/card_group", "attic", "is in no group"},
       {"/card_list/0/lesson_card_groups", {"lesson_1"}, "no group for classroom 1"},
       {"/card_list/0/lesson_card_groups/2", "campus", "one for each classroom"},
       {"/card_list/0/level_upgrade_amount_list/0", 2, "level 1 with one copy"},
       {"/card_list/0/level_upgrade_amount_list/1", 0, "a copy for every level"},
       {"/card_list/0/level_bouns", {1.5}, "a bonus for every level"},
       {"/card_list/0/level_bouns/1", 0, "bonuses above 0"},
       {"/open_card_collection_config_list/0/min_num_of_type", 0, "at least one type"},
       {"/card_group_order/1/card_group", "lesson_1", "Can not create same CardGroup twice"}});
}

TEST_F(ConfigurationTest, EverythingShippedHasItsPriceItsWordsAndAPictureOfItsOwn) {
  game.Start();
  // Shared by items and cards, so a picture used by one of each is found as well.
  std::set<std::string_view> pictures;
  for (const auto& item : StoreController::Instance().storeItems) {
    SCOPED_TRACE(item->id);
    if (item->costType == StoreItem::CostType::RealMoney) {
      EXPECT_EQ(item->priceStr, fmt::format("${:.2f}", item->costValue));
    }
    // Name and description are joined, so one check covers both.
    EXPECT_THAT(StoreDataWrapper::GetStoreItemNameByID(item->id) +
                    StoreDataWrapper::GetStoreItemDescByID(item->id),
                Not(HasSubstr("MissTrans")));
    // Inserting reports false when the name is in the set already.
    EXPECT_TRUE(
        pictures.insert(StoreDataWrapper::GetStoreItemIconSpriteByID(item->id).Name()).second);
  }
  // Stops here if cards are missing, as the loop below would pass on an empty list.
  ASSERT_EQ(CardController::Instance().cards.size(), 43u);
  for (const Card& card : CardController::Instance().cards) {
    SCOPED_TRACE(card.id);
    EXPECT_THAT(StoreDataWrapper::GetCardNameByID(card.id) + CardDataWarpper::GetCardDesc(card),
                Not(HasSubstr("MissTrans")));
    EXPECT_TRUE(pictures.insert(StoreDataWrapper::GetCardSpriteByID(card.id).Name()).second);
  }
  EXPECT_EQ(StoreDataWrapper::GetCardSpriteByID("city_cost0").Name(), "store/faces/city_cost");
}

using StorageTest = StoreFixture;

TEST_F(StorageTest, WritesTheSavedFormat) {
  game.Start();
  using enum GameItem::GameItemType;
  // Starts from nothing, so the text below holds only what the calls write.
  Storage().data = Json::object();
  Storage().AddBoughtStoreItem("a");
  Storage().AddBoughtStoreItem("a");
  Storage().AddCostRealMoney(1.5);
  Storage().AddOwnedCardNum("card", 2);
  Storage().AddOwnedPiggyBankData(1, {{2, BlueCard}});
  // Adds to the bank: the blue cards become 2 + 3 = 5 in one entry, and the golden card gets an
  // entry of its own.
  Storage().AddOwnedPiggyBankData(1, {{1, GoldenCard}, {3, BlueCard}});
  // Clearing a bank that holds nothing must leave no entry for it.
  Storage().ClearOwnedPiggyBankData(0);
  Storage().SetStoreItemClickCount("b", 4);
  Storage().SetAdStoreItemAdWatchTimes("c", 1);
  Storage().SetAdStoreItemLastBuyDay("c");
  Storage().SetIsOldUserPiggyBankDataGiveBack();

  // Asked before the comparison, so it also shows that asking writes nothing into b.
  EXPECT_TRUE(Storage().IsStoreItemHiding("b"));
  // Both sides are parsed, so spacing and the order of keys don't matter, but the order within
  // lists does: "a" bought twice stays twice.
  EXPECT_EQ(Json::parse(platform::Prefs().GetString("store_storage")), Json::parse(R"({
    "boughtStoreItemIdList": ["a", "a"], "costRealMoney": 1.5, "ownedCardsNum": {"card": 2},
    "piggyBanksData": {"1": [{"value": 5.0, "gameItemType": 1}, {"value": 1.0, "gameItemType": 3}]},
    "storeItemsStatus": {"b": {"clickCount": 4}},
    "adStoreItemsStatus": {"c": {"adWatchTimes": 1, "lastAdBuyDay": 20270301}},
    "IsOldUserPiggyBankDataGiveBack": true})"));
  // The running game has its storage controller already, and a second one is refused.
  EXPECT_THROW(StoreStorageController(), std::logic_error);
}

TEST_F(StorageTest, ADamagedValueCostsOnlyItself) {
  const std::string saved =
      R"({
    "ownedCardsNum": {"vip_income0": -1, "city_cost0": 3, "total_income0": 1e308},
    "storeItemsStatus": {"small_card_collection": {"lastChangeStatusTimeStamp": 1e308}},
    "adStoreItemsStatus": [1], "piggyBanksData": {"0": [7]}, "costRealMoney": "much"})";
  BeforeStart([&] { platform::Prefs().SetString("store_storage", saved); });
  game.Start();
  game.Restart();
  // The negative count and the one too large for an int are dropped, and the 3 beside them stays.
  EXPECT_EQ(OwnedCopies(), 3);
  EXPECT_FALSE(Item(kSmallBookId).IsHiding());
  // The text as it was before the repair is kept under its own key, and the second start must not
  // overwrite it.
  EXPECT_EQ(platform::Prefs().GetString("store_storage_damaged"), saved);

  // As after a cloud download.
  platform::Prefs().SetString("store_storage",
                              R"({"ownedCardsNum": {"vip_income0": "two", "city_cost0": 5}})");
  foundation::StorageManager::Instance()->ReloadStorage();
  // Reloading replaces the counts instead of adding to them, so this is 5 and not 8; the count
  // given as a word is dropped.
  EXPECT_EQ(OwnedCopies(), 5);
}

}  // namespace
}  // namespace store
