/*
 * Turns configured rewards into typed ones and adds reward lists together. ListFrom keeps the
 * order and number of the entries, so the first configured reward is also the first in the list.
 */
#include "store/items/game_item.h"

#include <algorithm>

namespace store {

GameItem::GameItemType GameItem::StrToGameItemType(std::string_view text) {
  using enum GameItemType;
  if (text == "blue_card") return BlueCard;
  if (text == "purple_card") return PurpleCard;
  if (text == "golden_card") return GoldenCard;
  if (text == "gem") return Gem;
  if (text == "income_per_min") return IncomePerMin;
  if (text == "piggy_bank") return PiggyBank;
  return Null;
}

std::vector<GameItem> GameItem::ListFrom(const std::vector<GameItemConfig>& configs) {
  std::vector<GameItem> items;
  items.reserve(configs.size());
  for (const GameItemConfig& config : configs) {
    // A type text that is not known stays in the list as a Null entry.
    items.push_back({static_cast<double>(config.value), StrToGameItemType(config.game_item_type)});
  }
  return items;
}

void MergeGameItems(std::vector<GameItem>& sum, const std::vector<GameItem>& added) {
  for (const GameItem& item : added) {
    // Gem 5 merged with Gem 3 and BlueCard 2 gives Gem 8 and BlueCard 2. An entry just appended is
    // found too, so repeats within the added list also end up in one.
    const auto same = std::ranges::find(sum, item.gameItemType, &GameItem::gameItemType);
    if (same == sum.end()) {
      sum.push_back(item);
    } else {
      same->value += item.value;
    }
  }
}

}  // namespace store
