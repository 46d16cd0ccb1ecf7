// The trip of the ship that carries the player to the island. The camera follows it, and no tap
// gets through until it has arrived.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class ShipMovement : public engine::Component, public engine::Singleton<ShipMovement> {
 public:
  void Move();
  // For a move that fell through; otherwise the next scene brings its own ship.
  void ReturnToMooring();

  void Awake() override;

  engine::Handle<engine::Node> Ship;
  // The landing place. The ship stops at its position less Bias.
  engine::Handle<engine::Node> End;
  engine::Vec2 Bias{-3, 3};
  // Seconds.
  float Duration = 4;
  // Raised once, then cleared.
  engine::Event<> OnMoveFinish;

 private:
  void Arrive();

  engine::Vec2 mooring_;
};

}  // namespace campus
