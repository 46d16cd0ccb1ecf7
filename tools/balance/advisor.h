// The bot's judgement: a rule of thumb for what each upgrade would add to the income, and from that
// the one to buy next. It only guides the choices. Whatever is reported is measured in the game.
#pragma once

#include <vector>

#include "balance/upgrade.h"

namespace balance {

struct Offer {
  Upgrade upgrade;
  // Of all its levels.
  double price = 0;
  // As a share of the present income.
  double gain = 0;
};

// Every upgrade of the campus as it stands that would add something.
std::vector<Offer> ListOffers();

// What the current quest asks for when that is cheap. Otherwise the offer that pays for itself
// soonest, or the next goal once saving for that is quicker than any of them.
Upgrade Advise(const std::vector<Offer>& offers);

}  // namespace balance
