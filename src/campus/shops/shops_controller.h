// The street of shops. One shop at a time counts down, on engine time, so not while the game is
// closed. The street is also where students who found no place leave the campus.
#pragma once

#include <vector>

#include "campus/paths/path_vertex.h"
#include "campus/shops/shop_controller.h"
#include "engine/core/state.h"

namespace campus {

class ShopsController : public engine::Component, public engine::Singleton<ShopsController> {
 public:
  // Lights the first so many shops at once.
  void SetAvailable(int num);

  void Awake() override { RegisterInstance(); }
  void Start() override;
  void Update() override;

  std::vector<engine::Handle<ShopController>> shopControllers;
  engine::Handle<engine::ParticleSystem> LeavePS;
  VertexHandle leavePathVertex;

 private:
  void CheckCountdowns();

  float startSecondsLeft_ = 0;
  double lastCheckTime_ = 0;
};

}  // namespace campus
