// The small wheel that spins on the city overlay. It turns the material of the Image on its node.
#pragma once

#include "engine/draw/look.h"
#include "engine/scene/component.h"

namespace campus {

class Loading_inner : public engine::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // Degrees per fixed step.
  float rotationSpeed = 0;

 private:
  engine::MaterialPtr mat_;
  float rotation_ = 0;
};

}  // namespace campus
