#include <optional>

#include "app/game.h"
#include "app/windowed_game.h"
#include "devtools/developer_tools.h"
#include "devtools/scratch_folder.h"

int main() {
  // It outlives the App, and is made where a failure is shown.
  std::optional<devtools::ScratchFolder> scratch;
  return app::PlayInWindow("Pellmoor developer tools", [&scratch](engine::App& app) {
    app::AssembleGame(app, scratch.emplace().Path() / "pellmoor");
    devtools::InstallDeveloperTools();
  });
}
