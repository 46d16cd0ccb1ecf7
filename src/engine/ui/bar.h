// A progress bar: stretches a child over a share of the width of that child's parent.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Bar : public Component {
 public:
  // `fill` is stretched over its parent; its margins stay. It is hidden at 0, and otherwise never
  // narrower than it is high, so that its rounded ends keep their shape.
  explicit Bar(Node& fill);

  float Value() const { return value_; }
  // Clamped to 0..1; not a number counts as 0.
  void SetValue(float value);

  void Awake() override { SetValue(value_); }

 private:
  Handle<Node> fill_;
  float value_ = 0;
};

}  // namespace engine
