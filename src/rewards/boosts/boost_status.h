// The timer of one boost offer. The offer hides for a random time, shows for a fixed one and, when
// its ad pays off, runs its effect before it hides again. BoostOffer follows it through its events.
// Nothing of it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace foundation {
class ConfigValue;
}

namespace rewards {

enum class BoostType { BUS, SHOPS, CHECKOUTS };

// Times are seconds, and the two upper bounds are never reached.
struct BoostConfig2 {
  static BoostConfig2 From(const foundation::ConfigValue& entry);

  std::string id;
  int min_delay = 0;
  int max_delay = 0;
  int min_value = 0;
  int max_value = 0;
  int show_time = 0;
};

class BoostStatus {
 public:
  explicit BoostStatus(BoostType boostType) : type(boostType) {}

  // What the offer promises, with its card's bonus: students for the ship, seconds for the others.
  int GetBoostValue();
  // What the latest effect was promised. The ship lands long after its effect has ended and the
  // next offer's value has been drawn.
  int GetEffectValue() { return effectValue_ ? *effectValue_ : GetBoostValue(); }
  void GenerateBoostValue();
  int GetHideTime();
  void GenerateHideTime();
  static int DebugPara();
  int GetShowTime() const { return boostConfig.show_time; }
  int GetBoostHappenLastTime() { return type == BoostType::BUS ? 1 : GetBoostValue(); }

  // The effect begins at the next tick.
  void SetBoostEffectHappen();
  bool IsShowing() const { return isShowing_; }
  bool IsHiding() const { return isHiding_; }
  bool IsBoostEffectHappening() const { return isBoostEffectHappening_; }

  // Ticks once a second from the end of the tutorial's main steps, calling `beforeTick` first.
  engine::Routine UpdateBoost(engine::Callback<> beforeTick);
  void Tick();

  const BoostType type;
  BoostConfig2 boostConfig;

  // Each with the seconds that its phase has left.
  engine::Event<float> OnBeginHide, OnBeginShow, OnHide, OnShow, OnBoostEffectHappen;
  engine::Event<> OnBeginBoostEffectHappen, OnEndBoostEffectHappen;

 private:
  void TickHiding(std::int64_t now);
  void TickShowing(std::int64_t now);
  void TickEffect(std::int64_t now);

  // Flags and not one phase: a late reward runs its effect while the offer hides.
  bool isBeginHide_ = true;
  bool isHiding_ = false;
  bool isBeginShow_ = false;
  bool isShowing_ = false;
  bool isBeginBoostEffectHappen_ = false;
  bool isBoostEffectHappening_ = false;
  // In milliseconds on the game clock.
  std::int64_t hideEndTimeStamp_ = 0;
  std::int64_t showEndTimeStamp_ = 0;
  std::int64_t boostEffectHappenEndTimeStamp_ = 0;
  std::optional<int> boostValue_;
  std::optional<int> effectValue_;
  std::optional<int> hideTime_;
};

}  // namespace rewards
