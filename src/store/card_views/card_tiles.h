// Finds the pictures of cards and rewards and fills card tiles, from the owned count or from an
// assumed one. StoreDataWrapper inherits all of this.
#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "store/cards/card_catalogue.h"

namespace store {

class MagicCard;

class CardTiles : public CardCatalogue {
 public:
  static engine::Sprite GetCardSpriteByIndex(int index);
  static engine::Sprite GetCardEffectSpriteByIndex(int index);
  static engine::Sprite GetCardEffectTextSpriteByIndex(int index);
  static engine::Sprite GetCardSpriteByID(const std::string& ID);
  static engine::Sprite GetCardEffectSpriteByID(const std::string& ID);
  static engine::Sprite GetCardEffectTextSpriteByID(const std::string& ID);
  static engine::Sprite GetCardFrontSpriteByID(const std::string& ID);
  static engine::Sprite GetCardBackSpriteByID(const std::string& ID);
  static engine::Sprite GetCardLight1SpriteByID(const std::string& ID);
  static engine::Sprite GetCardLight2SpriteByID(const std::string& ID);
  static engine::Sprite GetGemSpriteByValue(double value);
  static engine::Sprite GetCoinSpriteByValue(double value);

  // A card of which no copy is owned shows its back. The click event opens the card's detail.
  static void InitMagicCard(MagicCard& magicCard, const std::string& ID, bool withClickEvent);
  // Face up, as if so many copies were owned.
  static void InitMagicCardFakeNum(MagicCard& magicCard, const Card& card, int fakeCardNum);
  static void UpdateMagicCardFakeNum(MagicCard& magicCard, const Card& card, int fakeCardNum);

  // These also rebuild the collection screen.
  static void AddCardNum(const std::string& ID, int cardNum);
  static void AddCardNumByOne(const std::string& ID) { AddCardNum(ID, 1); }
  static void AddCardNumByTwenty(const std::string& ID) { AddCardNum(ID, 20); }
};

}  // namespace store
