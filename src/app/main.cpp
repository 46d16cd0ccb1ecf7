/*
 * Plays the game in a window, using the default player folder.
 */
#include "app/game.h"
#include "app/windowed_game.h"
#include "platform/files/player_folder.h"

int main() {
  return app::PlayInWindow("Pellmoor", [](engine::App& app) {
    app::AssembleGame(app, platform::PlayerFolder::DefaultPath());
  });
}
