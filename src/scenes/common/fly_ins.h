// The coins and diamonds that fly to their counters. The main screen points each flight's `target`
// at its counter's icon.
#pragma once

namespace scenes {

class GameScene;

void BuildFlyIns(GameScene& scene);

}  // namespace scenes
