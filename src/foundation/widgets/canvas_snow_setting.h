// Lets it snow for one minute in every three, by fading the material of an overlay.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class CanvasSnowSetting : public engine::Component {
 public:
  void SetAlpha(float currentAlpha, float targetAlpha, float duration);

  void Start() override;
  void Update() override;

  // Its material may be shared by further layers of snow.
  engine::Handle<engine::Graphic> img;
  float Speed = 1;

 private:
  engine::Routine Cycle();

  float time_ = 0;
  float duration_ = 0;
  float currentAlpha_ = 1;
  float targetAlpha_ = 1;
  bool isFading_ = false;
};

}  // namespace foundation
