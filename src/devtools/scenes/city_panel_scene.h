// The older city panel's share of the campus scene, as the developer tools load it.
#pragma once

namespace scenes {
class GameScene;
}

namespace devtools {

void BuildOlderCityPanel(scenes::GameScene& scene);

}  // namespace devtools
