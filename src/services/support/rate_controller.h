// Tells the rate prompt of every classroom built once the player is well into the game.
#pragma once

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace services {

class RateController : public engine::Component, public engine::Singleton<RateController> {
 public:
  void Awake() override { RegisterInstance(); }
  void Start() override;

  void updateRateBox();
};

}  // namespace services
