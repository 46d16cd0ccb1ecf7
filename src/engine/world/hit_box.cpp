/*
 * Keeps a list of the enabled boxes and searches all of it for the best one under a point.
 */
#include "engine/world/hit_box.h"

#include <vector>

#include "engine/core/state.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<HitBox*>& EnabledBoxes() { return State<std::vector<HitBox*>>(); }

}  // namespace

Rect HitBox::WorldRect() const { return node().ToWorld().Bounds(box); }

Node* HitBox::NodeAt(Vec2 worldPoint) {
  const HitBox* best = nullptr;
  std::pair<int, float> bestRank;
  for (const HitBox* hitBox : EnabledBoxes()) {
    const Rect rect = hitBox->WorldRect();
    // Pairs compare priority first, then the negated area: at equal priority -4 beats -9. A full
    // tie keeps the box enabled first.
    const std::pair rank{hitBox->priority, -rect.Width() * rect.Height()};
    if (rect.Contains(worldPoint) && (!best || rank > bestRank)) {
      best = hitBox;
      bestRank = rank;
    }
  }
  return best ? &best->node() : nullptr;
}

void HitBox::OnEnable() { EnabledBoxes().push_back(this); }

void HitBox::OnDisable() { std::erase(EnabledBoxes(), this); }

}  // namespace engine
