#include "app/windowed_game.h"

#include <cstdlib>
#include <exception>
#include <random>

#include "app/game.h"
#include "engine/app.h"
#include "engine/window/window.h"

namespace app {

int PlayInWindow(const char* title, const std::function<void(engine::App&)>& assemble) {
  try {
    engine::App app({.seed = std::random_device()()});
    assemble(app);
    engine::Window window(app, title, "ui/app_icon/icon");
    StartGame();
    window.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The App is gone without having quit, so nothing half done was flushed.
    engine::Window::ShowMessage(title, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
