/*
 * Turns an entry of the game data into random waits and rewards. A wait or a money amount is found
 * by drawing a tier by weight and then a uniform value between that tier's bounds. The config is
 * cached by id and read again when the id differs, while rolled values stay until the next roll.
 * The getters for the reward roll on first use, so they can be called in any order.
 */
#include "rewards/visitor/car_data.h"

#include <numeric>

#include "campus/areas/shop_base.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/state.h"
#include "foundation/config/config_value.h"
#include "foundation/config/game_config.h"
#include "foundation/text/number_format.h"
#include "store/cards/card_data_warpper.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::ConfigValue;
using foundation::GameConfig;

constexpr float kDebugWaitSeconds = 2;
constexpr int kFewestDiamonds = 10;
constexpr int kMostDiamonds = 19;

bool IsDebug() { return GameConfig::GetMscConfigValue<bool>("debug_car_active"); }

float Between(double min, double max) {
  return Random::Range(static_cast<float>(min), static_cast<float>(max));
}

CarConfig ReadConfig(const std::string& id) {
  const ConfigValue entry = GameConfig::GameData()["bonusCars"][id];
  const auto weights = entry["probabilities"].As<std::vector<double>>();
  if (weights.empty()) entry["probabilities"].Fail("must not be empty");
  const auto perTier = [&](std::string_view member) {
    // The drawn tier indexes these lists without a further check, so their lengths have to equal
    // that of the weights.
    auto values = entry[member].As<std::vector<double>>();
    if (values.size() != weights.size()) entry[member].Fail("must have one value for each tier");
    return values;
  };
  return {.id = id,
          .cash_probability = entry["cash_probability"].As<double>(),
          .probabilities = weights,
          .min_amount = perTier("min_amount"),
          .max_amount = perTier("max_amount"),
          .min_wait_time = perTier("min_wait_time"),
          .max_wait_time = perTier("max_wait_time"),
          .start_time = entry["start_time"].As<double>()};
}

}  // namespace

// Takes each weight off the draw until the rest falls inside one. With weights 50, 30 and 20, a
// draw of 65 leaves 15 after the first, which is below 30, so the answer is tier 1. A draw equal
// to the whole sum passes them all and gets the last tier that has a weight, not one weighted 0.
std::size_t TierOfDraw(const std::vector<double>& weights, double draw) {
  std::size_t lastWithWeight = 0;
  for (std::size_t tier = 0; tier < weights.size(); ++tier) {
    if (draw < weights[tier]) return tier;
    draw -= weights[tier];
    if (weights[tier] > 0) lastWithWeight = tier;
  }
  return lastWithWeight;
}

// The reference points into the cache, so its contents change when a later call finds another id.
const CarConfig& CarData::config() {
  const std::string id = GetID();
  if (!config_ || config_->id != id) config_ = ReadConfig(id);
  return *config_;
}

std::size_t CarData::DrawTier() {
  const std::vector<double>& weights = config().probabilities;
  return TierOfDraw(weights, Between(0, std::accumulate(weights.begin(), weights.end(), 0.0)));
}

float CarData::GetStartTime() {
  return IsDebug() ? kDebugWaitSeconds : static_cast<float>(config().start_time);
}

float CarData::GetWaitTime() {
  if (IsDebug()) return kDebugWaitSeconds;
  const std::size_t tier = DrawTier();
  return Between(config().min_wait_time[tier], config().max_wait_time[tier]);
}

// Both values are rolled whichever is paid, and isMoney_ picks between them. With a
// cash_probability of 30, a draw below 30 pays money.
void CarData::Reset() {
  hasInit_ = true;
  isMoney_ = config().cash_probability > Between(0, 100);
  ResetMoneyValue();
  diamondValue_ = Random::Range(kFewestDiamonds, kMostDiamonds + 1);
}

void CarData::ResetMoneyValue() { RollMoney(DrawTier()); }

// The drawn seconds are priced at the income of this moment: at 600 a minute, 90 seconds give 600
// / 60 * 90 = 900. Later changes of income leave the roll as it is.
void CarData::RollMoney(std::size_t tier) {
  const float seconds = Between(config().min_amount[tier], config().max_amount[tier]);
  moneyValue_ = campus::ShopBase::GetTotalShopsPerMinProfit() / 60 * seconds;
}

// The tier is fixed but the amount within it is still random. diamondValue_ keeps its old value,
// so ask IsMoney first.
void CarData::ResetToMaxMoney() {
  hasInit_ = true;
  isMoney_ = true;
  RollMoney(config().min_amount.size() - 1);
  Log::Info("ResetToMaxMoney _MoneyValue {}", moneyValue_);
  Log::Info("ResetToMaxMoney min_amount {}", config().min_amount.back());
  Log::Info("ResetToMaxMoney max_amount {}", config().max_amount.back());
}

bool CarData::IsMoney() {
  if (!hasInit_) Reset();
  return isMoney_;
}

double CarData::GetMoneyValue() {
  if (!hasInit_) Reset();
  return moneyValue_;
}

double CarData::GetDiamondValue() {
  if (!hasInit_) Reset();
  return diamondValue_;
}

VanData& VanData::Instance() { return State<VanData>(); }

VipCarData& VipCarData::Instance() { return State<VipCarData>(); }

// The id follows the card's bonus, so a changed bonus makes config() read another entry on its
// next call.
std::string VipCarData::GetID() const {
  return "VIP_" + foundation::FormatGeneral(
                      store::CardDataWarpper::GetBonus(campus::CardType::VipIncome, 0));
}

}  // namespace rewards
