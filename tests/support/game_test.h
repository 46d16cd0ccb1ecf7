// The fixture of every test that needs the game: the real one, without a window, in a folder of its
// own and with the tutorial off. An error that escapes from one of its callbacks fails the test.
//
//   TEST_F(QuestTest, PaysOnce) {
//     BeforeStart([] { platform::Prefs().SetInt("hasFinishQuestNum", 3); });
//     game.Start();
//     Play("tap MainPanel/QuestBtn");
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_game.h"
#include "devtools/scratch_folder.h"
#include "engine/fwd.h"
#include "playtest/playthrough.h"

namespace support {

class GameTest : public testing::Test {
 private:
  // Before the game, which keeps its files in it.
  devtools::ScratchFolder scratch_;

 protected:
  GameTest();
  void TearDown() override;

  // Runs `step` once, at the next start, when the services and ports are in place and before the
  // first scene.
  void BeforeStart(std::function<void()> step);
  // Plays lines of a playthrough script, starting the game if it has not been yet.
  void Play(std::string_view script);
  // Reloads the campus scene and runs until it has started again.
  void ReloadScene();

  // The node at that path, shown or not. Throws when there is none.
  static engine::Node& Find(std::string_view path);
  // The log's lines that contain the text, over all runs.
  std::vector<std::string> Logged(std::string_view text) const;

  app::HeadlessGame game;

 private:
  playtest::Playthrough playthrough_{game};
  std::vector<std::string> log_;
};

}  // namespace support
