// One granted reward, as the card-opening show presents it.
#pragma once

#include <cmath>

namespace store {

class Card;

struct PackageItem {
  // Golden is money.
  enum class PackageItemType { Card, Gem, Golden };

  int Copies() const { return static_cast<int>(std::lround(value)); }

  PackageItemType type = PackageItemType::Card;
  // Copies of the card, diamonds or money.
  double value = 0;
  const Card* card = nullptr;
};

}  // namespace store
