// Flashes a growing circle and then a light over a value that was just upgraded. With several of
// each, quick upgrades overlap.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class UIUpgradeAnim : public engine::Component {
 public:
  void Play();

  void Awake() override;

  engine::Color Color;
  std::vector<engine::Handle<engine::Image>> Circles;
  std::vector<engine::Handle<engine::Image>> Lights;

 private:
  // The running flash of each image.
  std::vector<engine::Tween> circleSequences_;
  std::vector<engine::Tween> lightSequences_;
};

}  // namespace foundation
