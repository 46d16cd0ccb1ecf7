// The records of data/card-data.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json.h"

namespace store {

struct CardGroupConfig {
  std::string card_group;
  std::string name_key;
};

struct CardConfig {
  std::string type;
  std::string name_key;
  std::string desc_key;
  // The copies that each step takes, from level 0 up.
  std::vector<int> level_upgrade_amount_list;
  // From level 1 up.
  std::vector<double> level_bouns;
  int quality = 0;
  std::string card_group;
  // One for each classroom. It takes the place of card_group.
  std::vector<std::string> lesson_card_groups;
};

// Over how many different cards a draw of so many copies is spread. All four bounds are included.
struct OpenCardCollectionConfig {
  int min_num_of_card = 0;
  int max_num_of_card = 0;
  int min_num_of_type = 0;
  int max_num_of_type = 0;
};

struct CardDataConfig {
  static CardDataConfig Parse(const foundation::Json& document);
  // Throws the ConfigError that names the document.
  [[noreturn]] static void Fail(std::string_view problem);

  std::vector<CardGroupConfig> card_group_order;
  std::vector<CardConfig> card_list;
  std::vector<OpenCardCollectionConfig> open_card_collection_config_list;
};

}  // namespace store
