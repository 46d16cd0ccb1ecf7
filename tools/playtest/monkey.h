// A player with no plan: it taps, holds, drags, resizes, goes back, leaves and restarts at random,
// often in the middle of an animation. The game's seed decides everything it does. It fails on an
// escaped error, a missing translation, an impossible balance, or a state it cannot get out of.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/fwd.h"
#include "playtest/playthrough.h"

namespace playtest {

class Monkey {
 public:
  explicit Monkey(Playthrough& play);

  // Throws a ScriptError that lists the last things it did.
  void Run(long actions);

 private:
  struct Touchable {
    engine::Node* node;
    engine::Vec2 point;
  };

  void Act();
  void TapButton();
  void HoldButton();
  void TapBuilding();
  void TapAnywhere();
  void TapTwoAtOnce();
  void Drag();
  void Wheel();
  void Type();
  void Back();
  void Resize();
  void Idle();
  void Leave();
  void Restart();
  void Crash();
  void Windfall();

  void Check();
  void FindWayOut();
  // One of those that can be reached now; with `leaving`, one that closes something if any does.
  std::optional<Touchable> PickButton(bool leaving = false);
  engine::Vec2 AnyPoint();
  double AnyAbsence();
  void Note(std::string deed);

  Playthrough& play_;
  app::HeadlessGame& game_;
  engine::RandomStream random_;
  engine::DrawList drawing_;
  std::deque<std::string> lastDeeds_;
};

}  // namespace playtest
