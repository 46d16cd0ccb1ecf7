// One reward of a store item, or one entry of a piggy bank's contents.
#pragma once

#include <string_view>
#include <vector>

#include "store/items/store_config.h"

namespace store {

struct GameItem {
  // The values are saved.
  enum class GameItemType { Null, BlueCard, PurpleCard, GoldenCard, Gem, IncomePerMin, PiggyBank };

  // Null for a text that names no type.
  static GameItemType StrToGameItemType(std::string_view text);
  static std::vector<GameItem> ListFrom(const std::vector<GameItemConfig>& configs);

  // Cards, diamonds, minutes of the campus's income, or the id of a piggy bank.
  double value = 0;
  GameItemType gameItemType = GameItemType::Null;

  friend bool operator==(const GameItem&, const GameItem&) = default;
};

// Adds each reward to the first entry of its type in `sum`, or else to the end.
void MergeGameItems(std::vector<GameItem>& sum, const std::vector<GameItem>& added);

}  // namespace store
