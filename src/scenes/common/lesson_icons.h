// Fills the hub's table of classroom and lesson pictures.
#pragma once

namespace scenes {

class GameScene;

void BuildLessonIcons(GameScene& scene);

}  // namespace scenes
