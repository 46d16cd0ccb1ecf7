/*
 * Looks over the street about once a second, lights the shop whose countdown has ended and starts
 * the next idle one when none is counting. The first look waits until the start time from
 * StreetRewardPort has run out.
 */
#include "campus/shops/shops_controller.h"

#include <algorithm>
#include <ranges>

#include "campus/ports.h"
#include "engine/time/time.h"

namespace campus {

using namespace engine;
using Status = ShopController::Status;

void ShopsController::SetAvailable(int num) {
  // A number above the count of shops stops at the last one, and a negative one lights none. A
  // shop in mid-countdown is lit too, which ends its countdown.
  for (const auto& shop : shopControllers | std::views::take(std::max(num, 0))) {
    shop->SetStatus(Status::cash);
  }
}

void ShopsController::Start() { startSecondsLeft_ = Use<StreetRewardPort>().GetStartTime(); }

void ShopsController::Update() {
  constexpr double kCheckIntervalSeconds = 1;
  if (startSecondsLeft_ > 0) {
    startSecondsLeft_ -= Time::Delta();
  } else if (Time::Now() - lastCheckTime_ >= kCheckIntervalSeconds) {
    lastCheckTime_ = Time::Now();
    CheckCountdowns();
  }
}

void ShopsController::CheckCountdowns() {
  bool wasCounting = false;
  ShopController* next = nullptr;
  for (const auto& shop : shopControllers) {
    if (shop->status() == Status::coolingdown) {
      // Set even if the shop is lit just below, so the next countdown starts at a later check.
      wasCounting = true;
      if (Time::Now() >= shop->CashAvaiableTime) shop->SetStatus(Status::cash);
    } else if (shop->status() == Status::idle && !next) {
      next = shop;
    }
  }
  if (wasCounting || !next) return;

  const auto cardFactor =
      static_cast<float>(Use<CardBonusPort>().GetBonus(CardType::MagicShopSpeed, 0));
  next->awardType = ShopController::AwardType::money;
  // A wait of 60 with a factor of 0.5 ends 30 seconds from now. The end is fixed here, so a later
  // change of the card bonus leaves a running countdown alone.
  next->CashAvaiableTime = Time::Now() + Use<StreetRewardPort>().GetWaitTime() * cardFactor;
  next->SetStatus(Status::coolingdown);
}

}  // namespace campus
