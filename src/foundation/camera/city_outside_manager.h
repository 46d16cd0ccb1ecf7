// The arrival in a city: when the scene starts, the camera glides to the dormitory.
#pragma once

#include "engine/scene/component.h"

namespace foundation {

class CityOutsideManager : public engine::Component {
 public:
  void Start() override;
};

}  // namespace foundation
