// The gift pile in the campus. A BuildingConfig on its node makes it grow with the ads watched, and
// a ClickAreaManager there opens the wish panel.
#pragma once

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace rewards {

class GiftLoadController : public engine::Component, public engine::Singleton<GiftLoadController> {
 public:
  void UpdateStatus();
  void OnClickGiftLoadArea();

  void Awake() override { RegisterInstance(); }
  void Start() override;
};

}  // namespace rewards
