/*
 * Turns a number of copies into a level, a bonus and the progress within the current step.
 * Everything rests on level_upgrade_amount_list, which holds the size of each step and not running
 * totals. The methods that take a number or a level work for any count, so a view can ask about
 * one that is not owned. The owned number itself is read from and added to the storage under the
 * card's id.
 */
#include "store/cards/card.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "store/store_storage_controller.h"

namespace store {
namespace {

// In the order of CardType.
constexpr std::array<std::string_view, Card::kTypeCount> kTypeTexts = {
    "lesson_speed",      "lesson_upgrade_cost", "lesson_income",
    "special_student",   "vip_income",          "offline_income_factor",
    "teacher_ad_effect", "bonus_ad_effect",     "ship_ad_effect",
    "city_cost",         "magic_shop_speed",    "total_income",
    "magic_shop_income"};

Card::CardQuality QualityOf(const CardConfig& config) {
  if (config.quality < 0 || config.quality > static_cast<int>(Card::CardQuality::Gold)) {
    CardDataConfig::Fail(fmt::format("Invalid card quality: {}", config.quality));
  }
  return Card::CardQuality{config.quality};
}

std::string GroupOf(const CardConfig& config, int lessonIndex) {
  // Without a list of groups every classroom's card shares the one group; with a list, the
  // classroom picks its entry.
  if (config.lesson_card_groups.empty()) return config.card_group;
  if (lessonIndex >= std::ssize(config.lesson_card_groups)) {
    CardDataConfig::Fail(fmt::format("{} has no group for classroom {}", config.type, lessonIndex));
  }
  return config.lesson_card_groups[lessonIndex];
}

}  // namespace

// The id has the same form as GetCardId gives, such as lesson_speed2 for classroom 2, so a card
// can be found from its type and classroom.
Card::Card(const CardConfig& config, int classroomIndex)
    : cardConfig(config),
      id(config.type + std::to_string(classroomIndex)),
      type(StrToCardType(config.type)),
      quality(QualityOf(config)),
      nameKey(config.name_key),
      descKey(config.desc_key),
      cardGroupType(GroupOf(config, classroomIndex)),
      lessonIndex(classroomIndex) {}

std::string Card::GetCardId(CardType type, int lessonIndex) {
  return fmt::format("{}{}", CardTypeToString(type), lessonIndex);
}

std::string_view Card::CardTypeToString(CardType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kTypeTexts.size() ? kTypeTexts[index] : "";
}

Card::CardType Card::StrToCardType(std::string_view str) {
  const auto found = std::ranges::find(kTypeTexts, str);
  if (found == kTypeTexts.end()) CardDataConfig::Fail(fmt::format("Invalid card type: {}", str));
  // The position in the table is the enum value, so the order of the texts must not change alone.
  return static_cast<CardType>(found - kTypeTexts.begin());
}

int Card::GetOwnedCardNum() const {
  return StoreStorageController::Instance()->GetOwnedCardNum(id);
}

void Card::AddOwnedCardNum(int addNum) const {
  StoreStorageController::Instance()->AddOwnedCardNum(id, addNum);
}

// Pays for the steps in turn. With steps of 2, 4 and 10, 7 copies pay 2 and 4 and leave 1, which
// gives level 2. Copies beyond the last step change nothing.
int Card::GetCardLevel(int cardNum) const {
  int level = 0;
  for (const int step : cardConfig.level_upgrade_amount_list) {
    if (cardNum < step) break;
    cardNum -= step;
    ++level;
  }
  return level;
}

double Card::GetBouns(int cardLevel) const {
  // The first entry belongs to level 1, hence the shift. A level beyond the list throws.
  return cardLevel == 0 ? 0 : cardConfig.level_bouns.at(cardLevel - 1);
}

int Card::GetUpgradeNeedCardNumInCurLevel(int cardLevel) const {
  return cardConfig.level_upgrade_amount_list.at(std::min(cardLevel, MaxLevel() - 1));
}

int Card::GetCurLevelNeedTotalCards(int cardNum) const {
  // The top level is treated as the last step. With steps of 2, 4 and 10, 16 copies are level 3,
  // yet the result is 6, the copies before the step of 10.
  return CardsForLevel(std::min(GetCardLevel(cardNum), MaxLevel() - 1));
}

int Card::GetCurCardNumInCurLevel(int cardNum) const {
  // Surplus copies are cut off first, so 20 copies in that example count as 16 and give 10 of 10.
  return std::min(cardNum, GetMaxCardNum()) - GetCurLevelNeedTotalCards(cardNum);
}

int Card::GetUpgradeNeedCardNum(int targetLevel) const {
  return CardsForLevel(targetLevel) - GetOwnedCardNum();
}

int Card::CardsForLevel(int level) const {
  const auto first = cardConfig.level_upgrade_amount_list.begin();
  return std::accumulate(first, first + std::clamp(level, 0, MaxLevel()), 0);
}

}  // namespace store
