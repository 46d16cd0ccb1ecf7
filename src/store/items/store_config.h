// The records of data/shop-data.json. A member that is left out is 0 or empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json.h"

namespace store {

struct GameItemConfig {
  std::string game_item_type;
  int value = 0;
};

struct PiggyBankConfig {
  int id = 0;
  int quality = 0;
  std::vector<GameItemConfig> lesson_upgrade_add_game_item_list;
  std::vector<GameItemConfig> city_upgrade_add_game_item_list;
};

struct StoreItemConfig {
  std::string id;
  std::string store_item_type;
  std::string name_key;
  std::string desc_key;
  std::string cost_type;
  double cost_value = 0;
  int quality = 0;
  double display_min = 0;
  double hide_min = 0;
  std::vector<GameItemConfig> game_item_list;
};

struct StoreItemGroupConfig {
  std::string store_item_type;
  std::string name_key;
};

struct StoreConfig {
  static StoreConfig Parse(const foundation::Json& document);
  // Throws the ConfigError that names the document.
  [[noreturn]] static void Fail(std::string_view problem);

  std::vector<PiggyBankConfig> piggy_bank_list;
  std::vector<StoreItemConfig> store_item_list;
  std::vector<StoreItemGroupConfig> store_item_group_order;
};

}  // namespace store
