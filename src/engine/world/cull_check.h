// Where the build checks itself, every drawing of the world compares the cull with a walk over all
// the enabled renderers of the scene: none may be missed, filed with bounds it no longer has, lost
// from the lists or left on them once disabled, taken twice, or sorted otherwise than a plain
// comparison of layer, order, height and age sorts it. A fault throws a FatalError naming the
// renderer, so that the test, the playthrough or the random play in which it shows fails at once.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class WorldRenderer;

struct CullCheck {
  // With the view, the list of those culled one by one and what the cull took, in drawing order.
  static void Frame(const Rect& view, const std::vector<WorldRenderer*>& unsettled,
                    const std::vector<const WorldRenderer*>& taken);
};

}  // namespace engine
