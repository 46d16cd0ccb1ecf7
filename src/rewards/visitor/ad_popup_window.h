// The view of the window in which the VIP visitor offers its reward.
#pragma once

#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace rewards {

class ADPopupWindow : public engine::Component {
 public:
  enum class ADPopupWindowType { money, diamond, other };

  // Shows the row of that type alone.
  void SetReward(ADPopupWindowType type, std::string_view valueStr);

  engine::Handle<engine::Label> Title, Desc, CloseBtnTitle, PlayBtnTitle;
  engine::Handle<engine::Button> CloseBtn, PlayBtn;
  engine::Handle<engine::Node> reward_money_obj, reward_diamond_obj;
  engine::Handle<engine::Label> reward_money_text, reward_diamond_text, reward_other;
};

}  // namespace rewards
