// A card as every screen draws it. Scale its node to show it larger or smaller.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"

namespace store {
class MagicCard;
class PackageItemPanel;
}  // namespace store

namespace scenes {

inline constexpr engine::Vec2 kCardSize{248, 348};

// One part of a card ("front", "back", "mini") in blue, purple and gold.
std::array<engine::Sprite, 3> CardSprites(std::string_view part);

// Makes the node a tile. Its detail button starts inactive, so that pointers pass through it.
store::MagicCard& FillCardTile(engine::Node& node);
// A tile in the middle of the parent.
store::MagicCard& AddCardTile(engine::Node& parent, std::string name = "MagicCard");

// Makes the node a tile that can also be a heap of coins or diamonds. The three descriptions go
// into `words`, and fill it.
store::PackageItemPanel& FillRewardCard(engine::Node& node, engine::Node& words);

}  // namespace scenes
