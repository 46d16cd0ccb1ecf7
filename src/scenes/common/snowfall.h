// The snow that now and then falls over a city with the winter scenery.
#pragma once

namespace scenes {

class GameScene;

void BuildSnowfall(GameScene& scene);

}  // namespace scenes
