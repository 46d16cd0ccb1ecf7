/*
 * Fills reward slots from a list of items, one slot per reward in list order.
 */
#include "store/screen/reward_item.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/text/number_format.h"

namespace store {

void RewardItem::FillSlots(std::span<const engine::Handle<RewardItem>> slots,
                           const std::vector<GameItem>& rewards) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < rewards.size());
    // The loop runs over the slots, so rewards beyond the last slot are not shown.
    if (i >= rewards.size()) continue;
    slots[i]->SetImg(rewards[i].gameItemType);
    slots[i]->SetText("x" + foundation::FormatGeneral(rewards[i].value));
  }
}

void RewardItem::SetImg(GameItem::GameItemType type) {
  // The pictures start at BlueCard, so a type that comes before it gives a negative index.
  const int index = static_cast<int>(type) - static_cast<int>(GameItem::GameItemType::BlueCard);
  if (index >= 0 && index < std::ssize(rewardSprites)) img->sprite = rewardSprites[index];
}

void RewardItem::SetText(std::string_view amount) { text->SetText(amount); }

}  // namespace store
