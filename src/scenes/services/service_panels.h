// What the online services have in the campus scene: the invite panel and the feedback form.
#pragma once

namespace scenes {

class GameScene;

void BuildServicePanels(GameScene& scene);

}  // namespace scenes
