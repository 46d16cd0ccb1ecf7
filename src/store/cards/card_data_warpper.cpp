/*
 * Converts a card's configured bonus into the number that the game's rules apply, and words it for
 * the player. GetBonus finds the card and leaves the conversion to CalculateCardBouns, which
 * depends on the card's type and on whether a copy is owned.
 */
#include "store/cards/card_data_warpper.h"

#include <algorithm>
#include <cmath>

#include "engine/time/units.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/text/number_format.h"
#include "store/cards/card_controller.h"

namespace store {
using enum campus::CardType;

namespace {

constexpr double kVipLevelsPerRow = 5;
constexpr double kLastVipRow = 9;

// This relies on the order of the enum: a type placed between these two counts as an amount to
// add, and one outside them as a factor.
bool IsFactor(Card::CardType type) { return type < SpecialStudent || type > ShipAdEffect; }

}  // namespace

double CardDataWarpper::GetBonus(Card::CardType type, int lessonIndex) {
  const Card& card = CardController::Instance().GetCard(type, lessonIndex);
  return CalculateCardBouns(card, card.GetBouns());
}

double CardDataWarpper::CalculateCardBouns(const Card& card, double bonus) {
  // This stands before the switch because the bonus at level 0 is 0, which must not reach the
  // division.
  if (card.GetOwnedCardNum() <= 0) return IsFactor(card.type) ? 1 : 0;
  switch (card.type) {
    case LessonSpeed:
    case LessonUpgradeCost:
    case CityCost:
    case MagicShopSpeed:
      // A bonus of 2 becomes the factor 0.5.
      return 1 / bonus;
    case SpecialStudent:
      return bonus / 100;
    case VipIncome:
      // Levels 1 to 5 give row 0. Level 12 gives 11 / 5 = 2.2 and so row 2, and anything from 46
      // up stays at row 9.
      return std::clamp(std::floor((bonus - 1) / kVipLevelsPerRow), 0.0, kLastVipRow);
    case OfflineIncomeFactor:
      return bonus * engine::kSecondsPerHour;
    case BonusAdEffect:
      return bonus * engine::kSecondsPerMinute;
    default:
      return bonus;
  }
}

std::string CardDataWarpper::GetCardFormatBonus(Card::CardType type, double bonus) {
  const std::string number = foundation::FormatGeneral(bonus);
  if (type == SpecialStudent) return number + "%";
  if (type == VipIncome) return "Lv." + number;
  return (IsFactor(type) ? "x" : "+") + number;
}

std::string CardDataWarpper::GetCardDesc(const Card& card) {
  // A card not yet owned is described with its level 1 bonus, not with 0.
  const double bonus = card.GetBouns(std::max(1, card.GetCardLevel()));
  return foundation::GameConfig::GetTranslation(
      card.descKey, {foundation::FormatGeneral(bonus),
                     foundation::GameCanvasManager::GetClassroomName(card.lessonIndex)});
}

}  // namespace store
