/*
 * Connects a test to the game it runs, collecting its log, playing scripts against it and failing
 * the test on errors left over at the end.
 */
#include "support/game_test.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/startup/game_loader.h"

namespace support {

using namespace engine;

GameTest::GameTest()
    : game({.folder = scratch_.Path() / "pellmoor", .miscSettings = {{"user_guide_close", true}}}) {
  // Listens from before the start, so that lines logged during startup are collected too.
  game.options.beforeStart = [this] {
    Log::OnLine().Add(Process(),
                      [this](LogLevel, std::string_view line) { log_.emplace_back(line); });
  };
}

void GameTest::TearDown() {
  // Killed before the check, so that errors raised while closing count as well.
  game.Kill();
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

void GameTest::BeforeStart(std::function<void()> step) {
  playthrough_.BeforeNextStart(std::move(step));
}

void GameTest::Play(std::string_view script) { playthrough_.Run(script); }

void GameTest::ReloadScene() {
  Scenes::Load(foundation::kGameSceneName);
  // The load takes effect in the next step, so callers find the new scene on return.
  game.Step();
}

Node& GameTest::Find(std::string_view path) {
  Node* node = Scenes::Find(path);
  if (!node) throw std::runtime_error("no node " + std::string(path));
  return *node;
}

std::vector<std::string> GameTest::Logged(std::string_view text) const {
  std::vector<std::string> lines;
  for (const std::string& line : log_) {
    if (line.find(text) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace support
