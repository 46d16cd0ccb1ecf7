// The game in a window and in real time: all that the two programs' main functions have in common.
#pragma once

#include <functional>

namespace engine {
class App;
}

namespace app {

// Makes an App, lets `assemble` put the game together in it and plays until the player quits. An
// error that ends the run is shown in a message box. Answers the process's exit status.
int PlayInWindow(const char* title, const std::function<void(engine::App&)>& assemble);

}  // namespace app
