/*
 * Reads the shop document into plain records, with one small reader for each kind of record and
 * nested lists read by the same means. Types and costs stay as text or bare numbers here;
 * StoreItem and GameItem convert them and decide which are valid.
 */
#include "store/items/store_config.h"

#include "foundation/config/config_value.h"

namespace store {
using foundation::ConfigValue;

namespace {

constexpr char kFileName[] = "shop-data.json";

GameItemConfig ReadGameItem(const ConfigValue& item) {
  return {item.Get<std::string>("game_item_type"), item.Get<int>("value")};
}

// The members are filled by position. The two numbers share a type, and so do the two lists, so a
// swap would compile unnoticed.
PiggyBankConfig ReadPiggyBank(const ConfigValue& bank) {
  return {bank.Get<int>("id"), bank.Get<int>("quality"),
          bank.GetRecords("lesson_upgrade_add_game_item_list", ReadGameItem),
          bank.GetRecords("city_upgrade_add_game_item_list", ReadGameItem)};
}

// Designated initializers must follow the order in which the struct declares its members.
StoreItemConfig ReadStoreItem(const ConfigValue& item) {
  return {.id = item.Get<std::string>("id"),
          .store_item_type = item.Get<std::string>("store_item_type"),
          .name_key = item.Get<std::string>("name_key"),
          .desc_key = item.Get<std::string>("desc_key"),
          .cost_type = item.Get<std::string>("cost_type"),
          .cost_value = item.Get<double>("cost_value"),
          .quality = item.Get<int>("quality"),
          .display_min = item.Get<double>("display_min"),
          .hide_min = item.Get<double>("hide_min"),
          .game_item_list = item.GetRecords("game_item_list", ReadGameItem)};
}

StoreItemGroupConfig ReadGroup(const ConfigValue& group) {
  return {group.Get<std::string>("store_item_type"), group.Get<std::string>("name_key")};
}

}  // namespace

StoreConfig StoreConfig::Parse(const foundation::Json& document) {
  const ConfigValue root(kFileName, document);
  return {root.GetRecords("piggy_bank_list", ReadPiggyBank),
          root.GetRecords("store_item_list", ReadStoreItem),
          root.GetRecords("store_item_group_order", ReadGroup)};
}

// StoreItem uses this as well, for texts and rewards it cannot accept. As it does not return, a
// converter can end with it in place of a return value.
void StoreConfig::Fail(std::string_view problem) {
  throw foundation::ConfigError(kFileName, problem);
}

}  // namespace store
