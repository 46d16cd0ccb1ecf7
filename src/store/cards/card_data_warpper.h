// What the cards do for the player: each one's value for the game's rules, and its words.
#pragma once

#include <string>

#include "store/cards/card.h"

namespace store {

class CardDataWarpper {
 public:
  // Ready to be applied, and neutral while no copy is owned: 1 for a factor, 0 for the rest.
  // Campus cards are asked with lesson index 0.
  static double GetBonus(Card::CardType type, int lessonIndex);
  static double CalculateCardBouns(const Card& card, double bonus);

  // These two show the configured bonus, not the converted one.
  static std::string GetCardFormatBonus(Card::CardType type, double bonus);
  static std::string GetCardDesc(const Card& card);
};

}  // namespace store
