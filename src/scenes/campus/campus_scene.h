// Builds the living campus into the game scene: the land and the sea, every building, the roads and
// the figures that walk them.
#pragma once

namespace scenes {

class GameScene;

void BuildCampus(GameScene& scene);

}  // namespace scenes
