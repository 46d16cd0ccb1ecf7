// The cities' and the research's share of the campus scene.
#pragma once

namespace scenes {

class GameScene;

void BuildCityMap(GameScene& scene);
// The island's board, its popup and the ship.
void BuildVoyage(GameScene& scene);
void BuildCityTransition(GameScene& scene);
void BuildResearchPanel(GameScene& scene);

}  // namespace scenes
