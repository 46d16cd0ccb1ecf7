/*
 * Steps one offer through hiding, showing and its effect, once a second. UpdateBoost waits and
 * calls Tick, which reads the clock once and gives the same time to the three phase steps. A phase
 * that ends raises the begin flag of the next one, and that phase clears the flag as it starts.
 * Since hiding is stepped first and the effect last, hiding turns into showing within one tick,
 * while showing or the effect turns back into hiding at the next tick.
 */
#include "rewards/boosts/boost_status.h"

#include "engine/core/random.h"
#include "foundation/config/config_value.h"
#include "foundation/config/game_config.h"
#include "foundation/ports.h"
#include "foundation/util/tools.h"
#include "rewards/ads/ad_manager.h"
#include "store/cards/card_data_warpper.h"

namespace rewards {
namespace {

using namespace engine;

constexpr double kTickSeconds = 1;
constexpr int kDebugHideDivisor = 100;

std::int64_t SecondsAfter(std::int64_t timeStamp, int seconds) {
  return timeStamp + std::int64_t{seconds} * 1000;
}

// Cuts toward zero, so 2900 ms left count as 2 seconds.
float WholeSecondsBetween(std::int64_t from, std::int64_t to) {
  const std::int64_t seconds = (to - from) / 1000;
  return static_cast<float>(seconds);
}

int CardBonusOf(BoostType type) {
  if (type == BoostType::CHECKOUTS) return 0;
  using campus::CardType;
  const CardType card = type == BoostType::BUS ? CardType::ShipAdEffect : CardType::TeacherAdEffect;
  return static_cast<int>(store::CardDataWarpper::GetBonus(card, 0));
}

}  // namespace

BoostConfig2 BoostConfig2::From(const foundation::ConfigValue& entry) {
  return {entry.Get<std::string>("id"), entry["min_delay"].As<int>(), entry["max_delay"].As<int>(),
          entry["min_value"].As<int>(), entry["max_value"].As<int>(), entry["show_time"].As<int>()};
}

// The drawn value is kept until the effect ends, so repeated calls promise the same base. The card
// bonus is read anew each time and can change in between.
int BoostStatus::GetBoostValue() {
  if (!boostValue_) GenerateBoostValue();
  return *boostValue_ + CardBonusOf(type);
}

void BoostStatus::GenerateBoostValue() {
  boostValue_ = Random::Range(boostConfig.min_value, boostConfig.max_value);
}

int BoostStatus::GetHideTime() {
  if (!hideTime_) GenerateHideTime();
  // The division is applied on reading and cuts to whole seconds: under the debug divisor a draw
  // of 250 gives 2, and one below 100 gives 0.
  return *hideTime_ / DebugPara();
}

void BoostStatus::GenerateHideTime() {
  hideTime_ = Random::Range(boostConfig.min_delay, boostConfig.max_delay);
}

int BoostStatus::DebugPara() {
  return foundation::GameConfig::GetMscConfigValue<bool>("debug_ad_popup_active")
             ? kDebugHideDivisor
             : 1;
}

void BoostStatus::SetBoostEffectHappen() {
  // Cleared here already, or the next TickShowing could still report the showing or end it before
  // TickEffect takes over.
  isShowing_ = false;
  isBeginBoostEffectHappen_ = true;
}

Routine BoostStatus::UpdateBoost(Callback<> beforeTick) {
  // So that the offers do not move in step.
  co_await Seconds(Random::Value());
  while (true) {
    // Waits before the tutorial check, so that `continue` cannot spin without giving up control.
    co_await Seconds(kTickSeconds);
    if (!Use<foundation::TutorialPort>().IsMainStepsFinish()) continue;
    beforeTick();
    Tick();
  }
}

void BoostStatus::Tick() {
  const std::int64_t now = foundation::Tools::GetUnixTimeStamp();
  TickHiding(now);
  TickShowing(now);
  TickEffect(now);
}

void BoostStatus::TickHiding(std::int64_t now) {
  if (std::exchange(isBeginHide_, false)) {
    GenerateHideTime();
    isHiding_ = true;
    hideEndTimeStamp_ = SecondsAfter(now, GetHideTime());
    OnBeginHide(static_cast<float>(GetHideTime()));
  }
  if (!isHiding_) return;
  // An overdue offer stays hidden, still raising OnHide, until some rewarded ad is ready.
  if (now > hideEndTimeStamp_ && ADManager::IsAnyRewardReady()) {
    isHiding_ = false;
    isBeginShow_ = true;
  } else {
    OnHide(WholeSecondsBetween(now, hideEndTimeStamp_));
  }
}

void BoostStatus::TickShowing(std::int64_t now) {
  if (std::exchange(isBeginShow_, false)) {
    showEndTimeStamp_ = SecondsAfter(now, GetShowTime());
    isShowing_ = true;
    OnBeginShow(static_cast<float>(GetShowTime()));
  }
  if (!isShowing_) return;
  if (now > showEndTimeStamp_) {
    isShowing_ = false;
    isBeginHide_ = true;
  } else {
    OnShow(static_cast<float>(showEndTimeStamp_ - now) / 1000);
  }
}

void BoostStatus::TickEffect(std::int64_t now) {
  if (std::exchange(isBeginBoostEffectHappen_, false)) {
    isShowing_ = false;
    isBoostEffectHappening_ = true;
    // Fixed before the event goes out, so listeners and later readers get the value of this effect
    // even after line-up of the next draw.
    effectValue_ = GetBoostValue();
    boostEffectHappenEndTimeStamp_ = SecondsAfter(now, GetBoostHappenLastTime());
    OnBeginBoostEffectHappen();
  }
  if (!isBoostEffectHappening_) return;
  if (now > boostEffectHappenEndTimeStamp_) {
    isBoostEffectHappening_ = false;
    // When the effect ran during a hide, this starts that hide over with a newly drawn time.
    isBeginHide_ = true;
    GenerateBoostValue();
    OnEndBoostEffectHappen();
  } else {
    OnBoostEffectHappen(WholeSecondsBetween(now, boostEffectHappenEndTimeStamp_));
  }
}

}  // namespace rewards
