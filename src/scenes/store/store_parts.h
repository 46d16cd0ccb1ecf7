// The pieces that the store and the offer windows share.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "scenes/kit/box.h"

namespace store {
class RewardItem;
class StoreBuyBtnText;
}  // namespace store

namespace scenes {

// A button named "BuyBtn" with a face for each kind of price.
store::StoreBuyBtnText& AddBuyButton(engine::Node& parent, const Box& box);

// A centred row of slots, each a picture over an amount. Hidden slots take no room.
std::vector<engine::Handle<store::RewardItem>> AddRewardSlots(engine::Node& parent, const Box& box,
                                                              int count, float slotWidth);

// Asks for a tap, so far below the middle of the parent.
engine::Label& AddTapHint(engine::Node& parent, float drop);

// Darkens the whole screen behind a prize, and stops pointers.
engine::Image& AddNightSky(engine::Node& parent, float opacity);

}  // namespace scenes
