// Decorations that turn, and those that start their animation at a random moment so that they do
// not move in step.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

// Turns about the upright axis, which seen from the front narrows, mirrors and widens the node.
class Rotate : public engine::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // Degrees per second.
  float rotationSpeed = 0;

 private:
  float degrees_ = 0;
  float fullWidth_ = 1;
};

// Sets the animator's float "offset".
class GhostMove : public engine::Component {
 public:
  void Awake() override;

  engine::Handle<engine::Animator> GhostAnimator;
};

// Sets the animator's float "delay" and its trigger "play".
class RandomDelayAnimator : public engine::Component {
 public:
  void Start() override;

  engine::Handle<engine::Animator> animator;
};

}  // namespace campus
