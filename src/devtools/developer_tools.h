// Turns an assembled game into the developer tools. The loader still starts every service, but then
// leads to a list of the test scenes and of the panels that the game never opens.
#pragma once

namespace devtools {

inline constexpr char kListSceneName[] = "DeveloperTools";

// Between app::AssembleGame and app::StartGame. The tools spend, wipe and overwrite, so the game
// must have been given a throwaway folder.
void InstallDeveloperTools();

}  // namespace devtools
