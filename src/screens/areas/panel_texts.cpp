/*
 * Turns captions, amounts and classroom figures into the translated or formatted text that the
 * panels show.
 */
#include "screens/areas/panel_texts.h"

#include "campus/areas/shop_base.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"
#include "foundation/util/tools.h"

namespace screens {
using campus::ShopBase;
using foundation::GameConfig;
using foundation::Tools;

void Translate(std::initializer_list<Caption> captions) {
  for (const auto& [label, key] : captions) label->SetText(GameConfig::GetTranslation(key));
}

std::string PerMinuteText(const std::string& amount) {
  return GameConfig::GetTranslation("per_min", {amount});
}

// Only the first number is read from the classroom; the 5 is fixed text.
std::string TeachersText(const ShopBase& classroom) {
  return std::to_string(classroom.GetCurrentEmployeeNum()) + "/5";
}

// Leaves boosts out, so a running boost does not change the time shown.
std::string LessonTimeText(const ShopBase& classroom) {
  return Tools::ConvertSecToFormat2(
      classroom.GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost());
}

std::string FeeText(const ShopBase& classroom) {
  return Tools::ConvertToReadableString(classroom.GetProductSellValue());
}

}  // namespace screens
