// One collectible card. The number of copies owned, which the store's storage keeps, alone decides
// its level and so its bonus. CardController owns the cards for the whole run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campus/ports.h"
#include "store/cards/card_data_config.h"

namespace store {

class Card {
 public:
  using CardType = campus::CardType;
  enum class CardQuality { Blue, Purple, Gold };
  static constexpr int kTypeCount = static_cast<int>(CardType::MagicShopIncome) + 1;

  // Throws a ConfigError.
  Card(const CardConfig& config, int classroomIndex);

  static std::string GetCardId(CardType type, int lessonIndex);
  // Empty for a value that is no type.
  static std::string_view CardTypeToString(CardType type);
  static CardType StrToCardType(std::string_view str);
  // Whether there is one such card for each classroom, and not one for the whole campus.
  static bool IsLessonType(CardType type) { return type <= CardType::LessonIncome; }

  int GetOwnedCardNum() const;
  // Not limited to GetMaxCardNum.
  void AddOwnedCardNum(int addNum) const;
  int GetMaxCardNum() const { return CardsForLevel(MaxLevel()); }

  int GetCardLevel(int cardNum) const;
  int GetCardLevel() const { return GetCardLevel(GetOwnedCardNum()); }
  // 0 at level 0.
  double GetBouns(int cardLevel) const;
  double GetBouns() const { return GetBouns(GetCardLevel()); }

  // The size of the step that a card of this level works on. At the top level that is still the
  // last step, which it has filled.
  int GetUpgradeNeedCardNumInCurLevel(int cardLevel) const;
  int GetUpgradeNeedCardNumInCurLevel() const {
    return GetUpgradeNeedCardNumInCurLevel(GetCardLevel());
  }
  // The copies before that step, and those within it.
  int GetCurLevelNeedTotalCards(int cardNum) const;
  int GetCurCardNumInCurLevel(int cardNum) const;
  // The copies still missing; 0 or less once the level is reached.
  int GetUpgradeNeedCardNum(int targetLevel) const;

  const CardConfig cardConfig;
  const std::string id;
  const CardType type;
  const CardQuality quality;
  const std::string nameKey;
  const std::string descKey;
  const std::string cardGroupType;
  // 0 for a campus card.
  const int lessonIndex;

 private:
  int MaxLevel() const { return static_cast<int>(cardConfig.level_upgrade_amount_list.size()); }
  int CardsForLevel(int level) const;
};

struct CardGroup {
  std::string cardGorupType;
  std::string nameKey;
  std::vector<const Card*> cards = {};
};

}  // namespace store
