// The main screen, the panels of the campus's areas, the settings and the tutorial. Each builder
// adds a view and its controller to the campus scene.
#pragma once

namespace scenes {

class GameScene;

void BuildMainScreen(GameScene& scene);
// With the list of bonus steps that opens over it.
void BuildClassroomPanel(GameScene& scene);
void BuildDormitoryPanel(GameScene& scene);
void BuildStationPanel(GameScene& scene);
void BuildGatePanel(GameScene& scene);
void BuildStatsPanel(GameScene& scene);
void BuildExitDialog(GameScene& scene);
void BuildSettingsScreen(GameScene& scene);
void BuildOlderSettingsPanel(GameScene& scene);
void BuildTutorialLayer(GameScene& scene);

// Not part of the campus scene as players get it.
void BuildPresidentPanel(GameScene& scene);

}  // namespace scenes
