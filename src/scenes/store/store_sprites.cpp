/*
 * Fills the StoreSpriteManager with the pictures of the goods and cards that the store and card
 * controllers list. PictureOf picks a picture by an item's type and quality, while AddCard sorts
 * each card into the school or the lesson tables. Both controllers must hold their items and cards
 * before BuildStoreSprites runs, as it walks their lists once.
 */
#include <fmt/core.h>

#include <array>

#include "engine/scene/node.h"
#include "scenes/game_scene.h"
#include "scenes/store/card_tile.h"
#include "scenes/store/store_builders.h"
#include "store/cards/card_controller.h"
#include "store/purchase/store_controller.h"
#include "store/screen/store_sprite_manager.h"

namespace scenes {
namespace {

using namespace engine;
using store::Card;
using store::StoreItem;
using store::StoreSpriteManager;

struct CardEffect {
  const char* badge;
  // Whether the bonus raises something or lowers it.
  const char* arrow;
};

// In the order of Card::CardType.
constexpr std::array<CardEffect, Card::kTypeCount> kCardEffects = {{
    {"speed", "up"},
    {"discount", "down"},
    {"income", "up"},
    {"flight", "up"},
    {"guest", "up"},
    {"night", "up"},
    {"time", "up"},
    {"time", "up"},
    {"students", "up"},
    {"discount", "down"},
    {"speed", "up"},
    {"income", "up"},
    {"income", "up"},
}};

constexpr int kDiamondPictures = 6;

Sprite Goods(std::string_view name) { return Sprite(fmt::format("store/goods/{}", name)); }
// The files count from 1 and the sizes from 0, so size 0 gives gems_1.
Sprite Diamonds(int size) { return Goods(fmt::format("gems_{}", size + 1)); }
Sprite Effect(std::string_view name) { return Sprite(fmt::format("store/effects/{}", name)); }

Sprite PictureOf(const StoreItem& item) {
  // Separates just two pictures for the other types; diamonds use the quality itself as their
  // size.
  const bool big = item.quality > 0;
  switch (item.storeItemType) {
    case StoreItem::StoreItemType::Package:
      return Goods(big ? "package_legendary" : "package_newbie");
    case StoreItem::StoreItemType::CardCollection:
      return Goods(big ? "book_big" : "book_small");
    case StoreItem::StoreItemType::GoldCollection:
      return Goods(big ? "coins_big" : "coins_small");
    case StoreItem::StoreItemType::PiggyBank:
      return Goods(big ? "piggy_yellow" : "piggy_purple");
    case StoreItem::StoreItemType::GemCollection:
      break;
  }
  return Diamonds(item.quality);
}

void AddCard(StoreSpriteManager& table, const Card& card) {
  const int type = static_cast<int>(card.type);
  // at() throws for a type beyond the table instead of reading past its end.
  const CardEffect& effect = kCardEffects.at(type);
  if (!Card::IsLessonType(card.type)) {
    table.SchoolMagicCardSprites.emplace_back("store/faces/" + card.cardConfig.type);
    table.SchoolMagicCardEffectSprites.push_back(Effect(effect.badge));
    table.SchoolMagicCardEffectTextSprites.push_back(Effect(effect.arrow));
    return;
  }
  // Each lesson has its own faces, and both numbers in the name count from 1: lessonIndex 2 gives
  // names that begin with lesson_3_.
  table.LessonMagicCardSprites.emplace_back(
      fmt::format("store/faces/lesson_{}_{}", card.lessonIndex + 1, type + 1));
  // The effects depend on the type alone, so the first lesson's cards are enough to add them;
  // further lessons would only repeat them.
  if (card.lessonIndex > 0) return;
  table.LessonMagicCardEffectSprites.push_back(Effect(effect.badge));
  table.LessonMagicCardEffectTextSprites.push_back(Effect(effect.arrow));
}

}  // namespace

void BuildStoreSprites(GameScene& scene) {
  auto& table = scene.controllers->Add<StoreSpriteManager>();
  for (const auto& item : store::StoreController::Instance().storeItems) {
    table.StoreItemIconSpritePairs.push_back({item->id, PictureOf(*item)});
  }
  table.CoinSprites = {Goods("coins_small"), Goods("coins_big")};
  for (int size = 0; size < kDiamondPictures; ++size) table.GemSprites.push_back(Diamonds(size));

  // The card tables are filled by appending, so a picture's place follows the order of the groups
  // and of the cards in them.
  for (const store::CardGroup& group : store::CardController::Instance().cardGroups) {
    for (const Card* card : group.cards) AddCard(table, *card);
  }
  table.SchoolMagicCardFrontSprites = CardSprites("front");
  table.SchoolMagicCardBackSprites = CardSprites("back");
  table.SchoolMagicCardLight1Sprites = CardSprites("star");
  table.SchoolMagicCardLight2Sprites = CardSprites("glints");
}

}  // namespace scenes
