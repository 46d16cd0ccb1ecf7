// Makes a teacher's figure bob like a standing student. It takes over the node's scale.
#pragma once

#include "engine/scene/component.h"

namespace campus {

class TeacherShake : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  float randomShakeDelay_ = 0;
};

}  // namespace campus
