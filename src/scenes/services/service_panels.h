// What the online services have in the campus scene: the invite panel, the feedback form and the
// forced-update gate.
#pragma once

namespace scenes {

class GameScene;

void BuildServicePanels(GameScene& scene);

}  // namespace scenes
