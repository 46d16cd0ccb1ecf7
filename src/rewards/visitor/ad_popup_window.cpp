/*
 * Turns on the one row that matches the reward's type, turns the other two off, and writes the
 * value into the row that stays visible.
 */
#include "rewards/visitor/ad_popup_window.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace rewards {

void ADPopupWindow::SetReward(ADPopupWindowType type, std::string_view valueStr) {
  using enum ADPopupWindowType;
  reward_money_obj->SetActive(type == money);
  reward_diamond_obj->SetActive(type == diamond);
  reward_other->SetActive(type == other);
  if (type == money) reward_money_text->SetText(valueStr);
  if (type == diamond) reward_diamond_text->SetText(valueStr);
  if (type == other) reward_other->SetText(valueStr);
}

}  // namespace rewards
