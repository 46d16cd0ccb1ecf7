// The part of the window that the game fills. A window of a shape that no phone has gets a plum
// surround at its sides, or above and below.
#pragma once

#include "engine/core/math.h"

namespace engine {

class DrawList;

// In whole pixels from the window's lower left corner.
Rect StageIn(Vec2 windowSize);

// Paints all of the list's screen but the stage.
void DrawSurround(DrawList& list, Vec2 windowSize, const Rect& stage);

}  // namespace engine
