#include <cstdlib>
#include <exception>
#include <random>

#include "app/game.h"
#include "engine/app.h"
#include "engine/window/window.h"
#include "platform/files/player_folder.h"

int main() {
  constexpr char kTitle[] = "Pellmoor";
  try {
    engine::App app({.seed = std::random_device()()});
    app::AssembleGame(app, platform::PlayerFolder::DefaultPath());
    engine::Window window(app, kTitle, "ui/app_icon/icon");
    app::StartGame();
    window.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The App is gone without having quit, so nothing half done was flushed.
    engine::Window::ShowMessage(kTitle, error.what());
    return EXIT_FAILURE;
  }
}
