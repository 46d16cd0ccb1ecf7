// Makes a teacher's figure bob like a standing student: every sprite on its node.
#pragma once

#include "engine/scene/component.h"

namespace campus {

class TeacherShake : public engine::Component {
 public:
  void Start() override;
};

}  // namespace campus
