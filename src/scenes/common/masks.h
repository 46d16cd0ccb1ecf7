// What covers the whole campus scene: the dim mask behind a panel, the wait during a purchase and
// the fade to black.
#pragma once

namespace scenes {

class GameScene;

void BuildMasks(GameScene& scene);

}  // namespace scenes
