// A "+1.24K" that rises from a place in the campus and fades. All of them follow the curves of the
// scene's one MoneyShowHelper.
#pragma once

#include "engine/animation/curve.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class MoneyShowHelper : public engine::Component, public engine::Singleton<MoneyShowHelper> {
 public:
  void Awake() override { RegisterInstance(); }

  // From time 0 to 1: the label's alpha and its height in its parent's units.
  engine::Curve alphaCurve;
  engine::Curve posYCurve;
  float animationLength = 1;
};

class MoneyShow : public engine::Component {
 public:
  // Activates the node, which deactivates itself at the end.
  void Play(double money);

  void Update() override;

  engine::Handle<engine::Label> worldLabel;

 private:
  void Pose(float progress);

  float totalTime_ = 0;
};

}  // namespace foundation
