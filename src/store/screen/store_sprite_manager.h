// The table of the store's and the cards' pictures, which the scene fills.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "store/cards/card.h"

namespace store {

class StoreSpriteManager : public engine::Component, public engine::Singleton<StoreSpriteManager> {
 public:
  using Sprites = std::vector<engine::Sprite>;
  // In the order of Card::CardQuality.
  using QualitySprites = std::array<engine::Sprite, 3>;

  struct IdSpritePair {
    std::string id;
    engine::Sprite sprite;
  };

  // Throws std::out_of_range for an id without a picture.
  engine::Sprite GetStoreItemIconSpriteById(const std::string& id) const;

  // An index past the end gives the last picture.
  engine::Sprite GetLessonMagicCardSpriteByIndex(int lessonIndex, int index) const;
  engine::Sprite GetSchoolMagicCardSpritesByIndex(int index) const;
  engine::Sprite GetGemSprite(int index) const;
  engine::Sprite GetCoinSprite(int index) const;

  // An index past the end starts over.
  engine::Sprite GetLessonMagicCardEffectSpriteByIndex(int index) const;
  engine::Sprite GetLessonMagicCardEffectTextSpriteByIndex(int index) const;
  engine::Sprite GetSchoolMagicCardEffectSpriteByIndex(int index) const;
  engine::Sprite GetSchoolMagicCardEffectTextSpriteByIndex(int index) const;

  // Lesson cards share these.
  engine::Sprite GetSchoolMagicCardFrontSpriteByQuality(Card::CardQuality quality) const;
  engine::Sprite GetSchoolMagicCardBackSpriteByQuality(Card::CardQuality quality) const;
  engine::Sprite GetSchoolMagicCardLight1SpriteByQuality(Card::CardQuality quality) const;
  engine::Sprite GetSchoolMagicCardLight2SpriteByQuality(Card::CardQuality quality) const;

  void Awake() override;

  std::vector<IdSpritePair> StoreItemIconSpritePairs;
  Sprites LessonMagicCardSprites;
  Sprites LessonMagicCardEffectSprites;
  Sprites LessonMagicCardEffectTextSprites;
  Sprites SchoolMagicCardSprites;
  Sprites SchoolMagicCardEffectSprites;
  Sprites SchoolMagicCardEffectTextSprites;
  QualitySprites SchoolMagicCardFrontSprites;
  QualitySprites SchoolMagicCardBackSprites;
  QualitySprites SchoolMagicCardLight1Sprites;
  QualitySprites SchoolMagicCardLight2Sprites;
  Sprites CoinSprites;
  Sprites GemSprites;

 private:
  std::map<std::string, engine::Sprite> storeItemIconSpritesDict_;
};

}  // namespace store
