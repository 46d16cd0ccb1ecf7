// Plays scripts on a HeadlessGame, with the same pointer events that a window would feed it. The
// game is started by the first line that needs it. Tests use it between their own checks:
//
//   Playthrough(game).Run("tap MainPanel/QuestBtn\n until QuestPanel");
//
// What the lines can say is in verbs.h.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_game.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "playtest/script.h"

namespace playtest {

// How a failure tells of an error that escaped from one of the game's callbacks.
std::string EscapedError(std::string_view error);

class Playthrough {
 public:
  explicit Playthrough(app::HeadlessGame& headlessGame) : game(headlessGame) {}

  // Both throw a ScriptError that names the first line that fails. An error that escapes from one
  // of the game's callbacks fails the line during which it happened.
  void Run(std::string_view script, const std::string& name = "script");
  void RunFile(const std::filesystem::path& file);
  void RunLine(const Words& line);

  // For the verbs.

  // Runs `step` once, at the next start, before the first scene.
  void BeforeNextStart(std::function<void()> step);
  // Gives the condition a moment to come true, as a player waits for an animation. `complaint` is
  // asked for the message when it does not.
  void Expect(const std::function<bool()>& condition, const std::function<std::string()>& complaint,
              double maxSeconds = kPatienceSeconds);
  engine::Node& Shown(const std::string& path, double maxSeconds = kPatienceSeconds);
  // Waits for the node to come to rest, scrolls it into view and answers where to touch it.
  engine::Vec2 Reach(const std::string& path);
  void Press(engine::Vec2 point, double seconds);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

  static constexpr double kPatienceSeconds = 1.5;

  app::HeadlessGame& game;
  // Where `include` looks.
  std::filesystem::path scriptFolder;
  // How many lines of the analytics file `event` passes over.
  std::size_t forgottenEvents = 0;
  // A text that has to shrink below this size does not fit; 0 leaves it to each label.
  float smallestText = 0;

 private:
  bool hasStarted_ = false;
};

}  // namespace playtest
