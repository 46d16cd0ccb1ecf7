// On a screen wider than the reference, makes a canvas keep the reference height, so that nothing
// is cut off at the top or the bottom.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class CanvasAdapter : public engine::Component {
 public:
  void Awake() override { Adapt(); }
  // A window can change its shape at any time.
  void Update() override { Adapt(); }

  engine::Handle<engine::CanvasScaler> canvasScaler;
  float width = 940;
  float height = 1600;

 private:
  void Adapt();

  bool matchesHeight_ = false;
};

}  // namespace foundation
