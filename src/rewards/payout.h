// Pays a reward the way all of them are paid: it flies to its counter, is reported, and reaches the
// wallet when it lands. Leaving or saving the game lands it early, so it cannot be lost.
#pragma once

#include "engine/core/event.h"

namespace rewards {

// `onPaid` runs right after the wallet was credited.
void PayMoney(double amount, engine::Callback<> onPaid = {});
void PayDiamonds(double amount, engine::Callback<> onPaid = {});

// The "E" of the raw report below.
enum class DiamondSource { Visitor = 10, Quest = 11 };
// Reports diamonds that are still on their way to the wallet.
void TraceDiamondGain(DiamondSource source, double amount);

}  // namespace rewards
