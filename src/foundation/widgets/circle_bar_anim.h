// Fills the Image on its node over and over, resting full for a moment each time.
#pragma once

#include "engine/draw/look.h"
#include "engine/scene/component.h"

namespace foundation {

class CircleBarAnim : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;

  // Fills per second.
  float speed = 0.5f;

 private:
  engine::MaterialPtr material_;
  float time_ = 0;
};

}  // namespace foundation
