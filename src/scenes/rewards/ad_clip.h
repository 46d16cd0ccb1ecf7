// The stand-in for a rewarded video: five seconds of a teapot that pours itself, over the whole
// game.
#pragma once

namespace scenes {

// Provides platform::AdScreen. It is kept across scene loads.
void InstallAdScreen();

}  // namespace scenes
