// Builds and owns the cards and their groups, and draws random copies of them for the player.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "store/cards/card.h"

namespace store {

class CardController {
 public:
  struct CardCountPair {
    const Card* card;
    int count;
  };
  using DrawResult = std::vector<CardCountPair>;

  static CardController& Instance();

  // From the loader, when the classrooms exist. Throws a ConfigError. A later call changes nothing,
  // because the cards are pointed to from everywhere.
  void InitConfig(const foundation::Json& config);

  // These throw std::out_of_range for a card that does not exist.
  const Card& GetCard(const std::string& cardId) const { return *idToCards_.at(cardId); }
  const Card& GetCard(Card::CardType type, int lessonIndex) const;
  double GetCardBouns(Card::CardType cardType, int lessonIndex) const;

  // Adds the copies to the owned counts at once. Copies for which no card has room are dropped.
  DrawResult DrawRandomNewCards(int blueCardsNum, int purpleCardsNum, int goldCardsNum) const;
  // Draws among cards that all have room, and takes those it fills off the list.
  DrawResult RandomDrawResult(std::vector<const Card*>& drawableCards, int needCardsNum) const;
  int GetOpenCardCollectionNeedNumOfType(int cardsNum) const;
  void ReportDrawRandomNewCards(const DrawResult& drawResults) const;

  CardDataConfig cardDataConfig;
  // The lesson cards classroom by classroom, then the campus cards.
  std::deque<Card> cards;
  std::vector<CardGroup> cardGroups;

 private:
  void AddGroup(const CardGroupConfig& config);
  void AddCard(const CardConfig& config, int lessonIndex);
  std::vector<const Card*> DrawableCards(Card::CardQuality quality) const;

  std::map<std::string, const Card*> idToCards_;
  // By lesson index. The campus asks for bonuses every frame, and this spares it forming an id.
  std::map<Card::CardType, std::vector<const Card*>> typeCards_;
};

}  // namespace store
