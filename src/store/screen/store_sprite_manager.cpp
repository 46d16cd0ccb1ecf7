/*
 * Looks up pictures in the lists that the scene fills. Store icons go by id through a map that
 * Awake builds, so they can be had only after Awake. The other pictures go by number, and three
 * helpers decide what happens beyond the end of a list: Clamped stays on the last picture, Wrapped
 * starts again from the first, and Of answers with a default sprite.
 */
#include "store/screen/store_sprite_manager.h"

#include <algorithm>
#include <stdexcept>

#include "store/cards/card_catalogue.h"

namespace store {
using engine::Sprite;

namespace {

Sprite Clamped(const StoreSpriteManager::Sprites& sprites, int index) {
  // With 5 pictures, index 7 gives picture 4 and index -2 gives picture 0. In an empty list the
  // index comes out as 0 and at() throws std::out_of_range.
  return sprites.at(std::max(0, std::min(index, static_cast<int>(sprites.size()) - 1)));
}

Sprite Wrapped(const StoreSpriteManager::Sprites& sprites, int index) {
  // With 4 pictures, index 6 gives picture 2. The divisor is at least 1, so an empty list makes
  // at() throw instead of dividing by zero.
  return sprites.at(index % std::max<std::size_t>(sprites.size(), 1));
}

Sprite Of(const StoreSpriteManager::QualitySprites& sprites, Card::CardQuality quality) {
  // The cast to an unsigned type turns a negative value into a huge one, so the single comparison
  // below covers both ends.
  const auto index = static_cast<std::size_t>(quality);
  return index < sprites.size() ? sprites[index] : Sprite();
}

}  // namespace

void StoreSpriteManager::Awake() {
  RegisterInstance();
  for (const auto& [id, sprite] : StoreItemIconSpritePairs) {
    // emplace never overwrites: for an id already in the map it answers false, and the set-up
    // stops with an exception that names the id.
    if (!storeItemIconSpritesDict_.emplace(id, sprite).second) {
      throw std::invalid_argument("two pictures for the store item " + id);
    }
  }
}

Sprite StoreSpriteManager::GetStoreItemIconSpriteById(const std::string& id) const {
  return storeItemIconSpritesDict_.at(id);
}

Sprite StoreSpriteManager::GetLessonMagicCardSpriteByIndex(int lessonIndex, int index) const {
  // The pictures lie in one list, lesson after lesson. If a lesson had 3 cards, card 1 of lesson 2
  // would be at 2 * 3 + 1 = 7. The clamp applies to the whole list, not to the one lesson.
  return Clamped(LessonMagicCardSprites,
                 lessonIndex * CardCatalogue::GetSingleLessonCardNum() + index);
}

Sprite StoreSpriteManager::GetSchoolMagicCardSpritesByIndex(int index) const {
  return Clamped(SchoolMagicCardSprites, index);
}

Sprite StoreSpriteManager::GetGemSprite(int index) const { return Clamped(GemSprites, index); }
Sprite StoreSpriteManager::GetCoinSprite(int index) const { return Clamped(CoinSprites, index); }

Sprite StoreSpriteManager::GetLessonMagicCardEffectSpriteByIndex(int index) const {
  return Wrapped(LessonMagicCardEffectSprites, index);
}

Sprite StoreSpriteManager::GetLessonMagicCardEffectTextSpriteByIndex(int index) const {
  return Wrapped(LessonMagicCardEffectTextSprites, index);
}

Sprite StoreSpriteManager::GetSchoolMagicCardEffectSpriteByIndex(int index) const {
  return Wrapped(SchoolMagicCardEffectSprites, index);
}

Sprite StoreSpriteManager::GetSchoolMagicCardEffectTextSpriteByIndex(int index) const {
  return Wrapped(SchoolMagicCardEffectTextSprites, index);
}

Sprite StoreSpriteManager::GetSchoolMagicCardFrontSpriteByQuality(Card::CardQuality quality) const {
  return Of(SchoolMagicCardFrontSprites, quality);
}

Sprite StoreSpriteManager::GetSchoolMagicCardBackSpriteByQuality(Card::CardQuality quality) const {
  return Of(SchoolMagicCardBackSprites, quality);
}

Sprite StoreSpriteManager::GetSchoolMagicCardLight1SpriteByQuality(
    Card::CardQuality quality) const {
  return Of(SchoolMagicCardLight1Sprites, quality);
}

Sprite StoreSpriteManager::GetSchoolMagicCardLight2SpriteByQuality(
    Card::CardQuality quality) const {
  return Of(SchoolMagicCardLight2Sprites, quality);
}

}  // namespace store
