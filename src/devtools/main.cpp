#include <cstdlib>
#include <exception>
#include <random>

#include "app/game.h"
#include "devtools/developer_tools.h"
#include "devtools/scratch_folder.h"
#include "engine/app.h"
#include "engine/window/window.h"

int main() {
  constexpr char kTitle[] = "Pellmoor developer tools";
  try {
    const devtools::ScratchFolder scratch;
    engine::App app({.seed = std::random_device()()});
    app::AssembleGame(app, scratch.Path() / "pellmoor");
    devtools::InstallDeveloperTools();
    engine::Window window(app, kTitle, "ui/app_icon/icon");
    app::StartGame();
    window.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::Window::ShowMessage(kTitle, error.what());
    return EXIT_FAILURE;
  }
}
