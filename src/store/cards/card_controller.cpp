/*
 * Turns the parsed card document into cards, groups and lookup maps, and hands out random copies
 * of the cards. InitConfig has to run before a lookup or a draw, since both read what it fills in.
 * The groups and maps hold plain pointers into the deque of cards, so a card must stay where it
 * was built. A draw goes quality by quality: DrawableCards lists the cards with room,
 * RandomDrawResult spreads the copies over some of them and raises their owned counts, and the
 * joined result is then reported.
 */
#include "store/cards/card_controller.h"

#include <algorithm>

#include "campus/areas/shop_base.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/state.h"
#include "services/analytics/analytics.h"
#include "store/cards/card_catalogue.h"

namespace store {
using namespace engine;

namespace {

// A card gets up to this many copies more than its even share of a draw.
constexpr int kMostExtraCopies = 2;
constexpr std::size_t kParametersPerEvent = 10;

bool IsLessonEntry(const CardConfig& config) {
  return Card::IsLessonType(Card::StrToCardType(config.type));
}

// Keeps the order.
std::vector<const Card*> PickSome(std::vector<const Card*> cards, int count) {
  // The vector is a copy, so the caller's list stays whole for later passes. With a count at or
  // above its size nothing is removed.
  while (std::ssize(cards) > count) {
    // Range leaves out its upper bound, so the size itself is never taken as an index.
    cards.erase(cards.begin() + Random::Range(0, static_cast<int>(cards.size())));
  }
  return cards;
}

void AddCopies(CardController::DrawResult& result, const Card& card, int copies) {
  Log::Info("cardId beforeAddOwnedNum : {}", card.GetOwnedCardNum());
  card.AddOwnedCardNum(copies);
  Log::Info("cardId curOwnedNum : {}", card.GetOwnedCardNum());

  // Cards are matched by address. A card chosen again in a later pass adds to its first entry, so
  // a result names each card once.
  const auto pair = std::ranges::find(result, &card, &CardController::CardCountPair::card);
  if (pair == result.end()) {
    result.push_back({&card, copies});
  } else {
    pair->count += copies;
  }
}

// As the events stem0, stem1 and so on.
void ReportInParts(std::string_view stem, const CardController::DrawResult& values) {
  // With 23 values the loop starts at 0, 10 and 20, which gives the suffixes 0, 1 and 2 and events
  // of ten, ten and three parameters. An empty list sends nothing.
  for (std::size_t first = 0; first < values.size(); first += kParametersPerEvent) {
    const std::string name = fmt::format("{}{}", stem, first / kParametersPerEvent);
    // An event remembers its parameters, and those of the last draw name other cards.
    services::AnalyticsEvent::Create(name).clear();
    auto& event = services::Analytics::CreateEvent(name);
    for (std::size_t i = first; i < std::min(first + kParametersPerEvent, values.size()); ++i) {
      event.Record(values[i].card->id, values[i].count);
    }
    event.Send();
  }
}

}  // namespace

CardController& CardController::Instance() { return State<CardController>(); }

void CardController::InitConfig(const foundation::Json& config) {
  if (!cards.empty()) return;
  cardDataConfig = CardDataConfig::Parse(config);
  // The groups come first, because AddCard fails for a card whose group is not there yet.
  for (const CardGroupConfig& group : cardDataConfig.card_group_order) AddGroup(group);
  // Classrooms form the outer loop, so that all cards of one classroom stand together. It also
  // makes the lesson index the position in the type's list: with one entry for a type, classroom
  // 2's card is the third one added.
  for (int classroom = 0; classroom < std::ssize(campus::ShopBase::ShopList()); ++classroom) {
    for (const CardConfig& entry : cardDataConfig.card_list) {
      if (IsLessonEntry(entry)) AddCard(entry, classroom);
    }
  }
  for (const CardConfig& entry : cardDataConfig.card_list) {
    if (!IsLessonEntry(entry)) AddCard(entry, 0);
  }

  // GetCard by type would throw in the middle of play for a type without a card, so such a gap is
  // reported while loading.
  for (int index = 0; index < Card::kTypeCount; ++index) {
    const Card::CardType type{index};
    if (typeCards_.contains(type)) continue;
    CardDataConfig::Fail(fmt::format("no card has the type {}", Card::CardTypeToString(type)));
  }
}

void CardController::AddGroup(const CardGroupConfig& config) {
  // AddCard takes the first group whose text matches, so a second one of the same name would stay
  // empty.
  if (std::ranges::count(cardGroups, config.card_group, &CardGroup::cardGorupType)) {
    CardDataConfig::Fail("Can not create same CardGroup twice");
  }
  cardGroups.push_back({config.card_group, config.name_key});
}

void CardController::AddCard(const CardConfig& config, int lessonIndex) {
  // A deque does not move its elements when it grows at the end. The addresses stored below stay
  // valid, which a growing vector would not ensure.
  const Card& card = cards.emplace_back(config, lessonIndex);
  // emplace leaves an existing entry alone and returns false for it, which is how a duplicate id
  // shows.
  if (!idToCards_.emplace(card.id, &card).second) {
    CardDataConfig::Fail("two cards have the id " + card.id);
  }
  const auto group = std::ranges::find(cardGroups, card.cardGroupType, &CardGroup::cardGorupType);
  if (group == cardGroups.end()) CardDataConfig::Fail(card.id + " is in no group");
  group->cards.push_back(&card);
  typeCards_[card.type].push_back(&card);
}

// A campus card is the only one of its type when the document has one entry for it, so its index
// is 0. A negative index becomes a huge unsigned one and throws as well.
const Card& CardController::GetCard(Card::CardType type, int lessonIndex) const {
  return *typeCards_.at(type).at(lessonIndex);
}

double CardController::GetCardBouns(Card::CardType cardType, int lessonIndex) const {
  return GetCard(cardType, lessonIndex).GetBouns();
}

CardController::DrawResult CardController::DrawRandomNewCards(int blueCardsNum, int purpleCardsNum,
                                                              int goldCardsNum) const {
  using enum Card::CardQuality;
  DrawResult result;
  // The qualities do not help each other out: 5 gold copies asked with room for 2 give 2, and the
  // blue and purple counts stay as asked.
  for (const auto& [quality, count] :
       {std::pair{Blue, blueCardsNum}, {Purple, purpleCardsNum}, {Gold, goldCardsNum}}) {
    std::vector<const Card*> drawable = DrawableCards(quality);
    std::ranges::copy(RandomDrawResult(drawable, count), std::back_inserter(result));
  }

  int total = 0;
  for (const auto& [card, count] : result) {
    Log::Info("drawResult cardId: {}, count: {}", card->id, count);
    total += count;
  }
  Log::Info("drawResult totalCardCount: {}", total);
  // This follows the draw, so the reported levels already include the new copies. A request for
  // copies is reported even if no card had room.
  if (std::max({blueCardsNum, purpleCardsNum, goldCardsNum}) > 0) ReportDrawRandomNewCards(result);
  return result;
}

std::vector<const Card*> CardController::DrawableCards(Card::CardQuality quality) const {
  const int lastRevealed = CardCatalogue::hasShowLessonCardGroupMaxIndex();
  std::vector<const Card*> drawable;
  for (const Card& card : cards) {
    // With 2 as the last revealed classroom, the lesson cards of classrooms 0 to 2 can be drawn.
    const bool hidden = Card::IsLessonType(card.type) && card.lessonIndex > lastRevealed;
    if (card.quality == quality && !hidden && card.GetOwnedCardNum() < card.GetMaxCardNum()) {
      drawable.push_back(&card);
    }
  }
  return drawable;
}

CardController::DrawResult CardController::RandomDrawResult(std::vector<const Card*>& drawableCards,
                                                            int needCardsNum) const {
  DrawResult result;
  int remaining = needCardsNum;
  // Each pass places at least one copy.
  while (remaining > 0 && !drawableCards.empty()) {
    // No more cards are chosen than copies are left, which keeps the share at 1 or more. For 10
    // copies over 3 cards the share is 3 and each card is offered 3 to 5; after 5 and 4 the last
    // card gets the 1 that remains.
    const int typeNum = std::min(GetOpenCardCollectionNeedNumOfType(remaining), remaining);
    const std::vector<const Card*> chosen = PickSome(drawableCards, typeNum);
    const int share = remaining / static_cast<int>(chosen.size());
    for (const Card* card : chosen) {
      // The extras can use up the copies before the last chosen card has its turn.
      if (remaining == 0) break;
      const int room = card->GetMaxCardNum() - card->GetOwnedCardNum();
      const int copies =
          std::min({remaining, room, share + Random::Range(0, kMostExtraCopies + 1)});
      // A full card has to leave the list: chosen again, it would take 0 copies, and with only
      // such cards left the loop would not end. The loop runs over a separate list, so erasing
      // here does not disturb it.
      if (copies == room) std::erase(drawableCards, card);
      AddCopies(result, *card, copies);
      remaining -= copies;
    }
  }
  return result;
}

int CardController::GetOpenCardCollectionNeedNumOfType(int cardsNum) const {
  // The first row that fits decides. For example, a row for 10 to 20 copies and 2 to 4 types
  // answers 2, 3 or 4 for 15 copies; a number outside all rows goes to a single card.
  for (const OpenCardCollectionConfig& row : cardDataConfig.open_card_collection_config_list) {
    if (cardsNum >= row.min_num_of_card && cardsNum <= row.max_num_of_card) {
      return Random::Range(row.min_num_of_type, row.max_num_of_type + 1);
    }
  }
  return 1;
}

void CardController::ReportDrawRandomNewCards(const DrawResult& drawResults) const {
  // The pairs are reused with the level in place of the count. Cards that are hidden or not owned
  // are listed too.
  DrawResult levels;
  for (const CardGroup& group : cardGroups) {
    for (const Card* card : group.cards) levels.push_back({card, card->GetCardLevel()});
  }
  ReportInParts("card_owned_", levels);
  ReportInParts("card_add_", drawResults);
}

}  // namespace store
