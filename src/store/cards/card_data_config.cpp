/*
 * Reads the card document into plain records and turns away values that the later arithmetic could
 * not handle. Parse hands each list to GetRecords with the reader for one record, and the readers
 * check what can be judged from that record alone. Rules that span several records are left to
 * CardController.
 */
#include "store/cards/card_data_config.h"

#include <algorithm>

#include "foundation/config/config_value.h"

namespace store {
using foundation::ConfigValue;

namespace {

constexpr char kFileName[] = "card-data.json";

CardGroupConfig ReadGroup(const ConfigValue& group) {
  return {group.Get<std::string>("card_group"), group.Get<std::string>("name_key")};
}

CardConfig ReadCard(const ConfigValue& entry) {
  CardConfig card{
      .type = entry.Get<std::string>("type"),
      .name_key = entry.Get<std::string>("name_key"),
      .desc_key = entry.Get<std::string>("desc_key"),
      .level_upgrade_amount_list = entry.Get<std::vector<int>>("level_upgrade_amount_list"),
      .level_bouns = entry.Get<std::vector<double>>("level_bouns"),
      .quality = entry.Get<int>("quality"),
      .card_group = entry.Get<std::string>("card_group"),
      .lesson_card_groups = entry.Get<std::vector<std::string>>("lesson_card_groups")};

  // Steps and bonuses are divided by, and level 0 has the bonus 0.
  const std::vector<int>& steps = card.level_upgrade_amount_list;
  // The emptiness test comes first because front and the minimum below need an element. Steps of
  // 1, 2 and 5 mean that level 3 takes 8 copies in all.
  if (steps.empty() || steps.front() != 1) entry.Fail("must reach level 1 with one copy");
  if (std::ranges::min(steps) < 1) entry.Fail("must need a copy for every level");
  // Extra bonuses are accepted. As there is at least one step by now, this also ensures a bonus
  // for the minimum below.
  if (card.level_bouns.size() < steps.size()) entry.Fail("must have a bonus for every level");
  if (std::ranges::min(card.level_bouns) <= 0) entry.Fail("must have bonuses above 0");
  return card;
}

OpenCardCollectionConfig ReadDrawRow(const ConfigValue& entry) {
  const OpenCardCollectionConfig row{
      entry.Get<int>("min_num_of_card"), entry.Get<int>("max_num_of_card"),
      entry.Get<int>("min_num_of_type"), entry.Get<int>("max_num_of_type")};
  // RandomDrawResult divides by the number of cards chosen, which 0 types would make 0.
  if (row.min_num_of_type < 1) entry.Fail("must draw at least one type of card");
  return row;
}

}  // namespace

CardDataConfig CardDataConfig::Parse(const foundation::Json& document) {
  const ConfigValue root(kFileName, document);
  return {root.GetRecords("card_group_order", ReadGroup), root.GetRecords("card_list", ReadCard),
          root.GetRecords("open_card_collection_config_list", ReadDrawRow)};
}

// For checks made without a ConfigValue at hand, such as a duplicate card id.
void CardDataConfig::Fail(std::string_view problem) {
  throw foundation::ConfigError(kFileName, problem);
}

}  // namespace store
