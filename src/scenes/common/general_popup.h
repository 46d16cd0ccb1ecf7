// The layout of the general popup.
#pragma once

namespace scenes {

class GameScene;

void BuildGeneralPopup(GameScene& scene);

}  // namespace scenes
