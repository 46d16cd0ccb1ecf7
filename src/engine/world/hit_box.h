// The part of the world in which a pointer hits this node.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class HitBox : public Component {
 public:
  // The box is in the node's own units. Of overlapping boxes the highest priority wins, and among
  // equals the smallest.
  explicit HitBox(Rect localBox, int hitPriority = 0) : box(localBox), priority(hitPriority) {}

  Rect WorldRect() const;
  static Node* NodeAt(Vec2 worldPoint);

  void OnEnable() override;
  void OnDisable() override;

  Rect box;
  int priority;
};

}  // namespace engine
