// What covers the whole campus scene: the dim mask behind a panel, the wait during a purchase and
// the fade to black.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "scenes/kit/theme.h"

namespace scenes {

// What lies over the campus while a panel is open.
inline constexpr engine::Color kDim = kInk.WithAlpha(0.62f);

class GameScene;

void BuildMasks(GameScene& scene);

// Dims the parent, keeps taps from it and shows a spinner. Inactive at first.
engine::Node& AddWaitingCover(engine::Node& parent, std::string name);

}  // namespace scenes
