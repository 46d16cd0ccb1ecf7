// A slot that shows one reward as a picture and an amount.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/items/game_item.h"

namespace store {

class RewardItem : public engine::Component {
 public:
  // Shows one reward in each slot and hides the slots that are left over.
  static void FillSlots(std::span<const engine::Handle<RewardItem>> slots,
                        const std::vector<GameItem>& rewards);

  // A type without a picture changes nothing.
  void SetImg(GameItem::GameItemType type);
  void SetText(std::string_view amount);

  // Blue card, purple card, golden card, diamond, income.
  std::array<engine::Sprite, 5> rewardSprites;
  engine::Handle<engine::Image> img;
  engine::Handle<engine::Label> text;
};

}  // namespace store
