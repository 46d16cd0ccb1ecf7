/*
 * Turns script lines into verbs and verbs into pointer events. Run splits the text and adds name
 * and line number to a failure; RunLine finds the verb, starts the game if need be and looks for
 * escaped errors afterwards. The verbs come back to the helpers below: Reach finds a point that
 * takes a touch, and Press and Drag feed it to the input and step the game. Waiting goes through
 * the game's own clock, and any step may end the game, so it is checked again before more input.
 */
#include "playtest/playthrough.h"

#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "playtest/sight.h"
#include "playtest/verbs.h"

namespace playtest {
using namespace engine;

namespace {

constexpr float kRestingPixelsPerFrame = 0.05f;
constexpr int kRestingFrames = 3;
// Something that never rests, such as a walking figure, is tapped on the move after this long.
constexpr double kSettleSeconds = 0.6;

std::string WhatCovers(const Node& node) {
  const Vec2 point = AimAt(node);
  if (!Rect{{}, ScreenSize()}.Contains(point)) return "is off the screen";
  const Node* hit = Input::NodeAt(point);
  return hit ? "is covered by " + hit->Path() : "takes no taps";
}

}  // namespace

std::string EscapedError(std::string_view error) {
  return fmt::format("an error escaped in the game: {}", error);
}

void Playthrough::Run(std::string_view script, const std::string& name) {
  std::istringstream lines{std::string(script)};
  std::string line;
  // Blank and comment lines count too, so the number is the one an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      RunLine(Words(line));
    } catch (const std::exception& error) {
      throw ScriptError(fmt::format("{}:{}: {}\n  {}", name, number, line, error.what()));
    }
  }
}

void Playthrough::RunFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  // On some platforms a directory opens like a file and fails only when read.
  if (!in || std::filesystem::is_directory(file)) throw ScriptError("cannot read " + file.string());
  std::ostringstream script;
  script << in.rdbuf();
  // While the file runs, its own folder is the one to look in; a file run from within it hands the
  // folder back at its end.
  const std::filesystem::path outerFolder = std::exchange(scriptFolder, file.parent_path());
  Run(script.str(), file.string());
  scriptFolder = outerFolder;
}

void Playthrough::RunLine(const Words& line) {
  if (line.Count() == 0) return;
  const Verb& verb = FindVerb(line[0]);
  const Words arguments = line.After(1);
  // Comes before the start below, so a line with wrong arguments does not start a game.
  verb.CheckArguments(arguments);

  // Tells a game that has yet to start from one that has ended. The first is started without
  // asking; the second needs an explicit line.
  hasStarted_ |= game.IsRunning();
  if (verb.needs == Needs::Game && !game.IsRunning()) {
    if (hasStarted_) throw ScriptError("the game has ended; `start` runs it again");
    game.Start();
  }
  // An escaped error is the likelier cause of whatever else went wrong. A failure that names it
  // already, as the monkey's report does, says more than the error alone and stands.
  const auto failOnEscapedErrors = [this](std::string_view failure) {
    const std::vector<std::string> errors = game.Errors();
    if (!errors.empty() && failure.find(errors.front()) == std::string_view::npos) {
      throw ScriptError(EscapedError(errors.front()));
    }
  };
  try {
    verb.run(*this, arguments);
  } catch (const ScriptError& failure) {
    failOnEscapedErrors(failure.what());
    throw;
  }
  // With no failure to compare with, an escaped error fails a line that otherwise went well.
  failOnEscapedErrors({});
}

void Playthrough::BeforeNextStart(std::function<void()> step) {
  // Copies of the hook share this one step. It is emptied before it is called, so later starts
  // find nothing to run. Hooks set earlier are kept and go first.
  auto pending = std::make_shared<std::function<void()>>(std::move(step));
  game.options.beforeStart = [earlier = std::move(game.options.beforeStart), pending] {
    if (earlier) earlier();
    if (*pending) std::exchange(*pending, nullptr)();
  };
}

void Playthrough::Expect(const std::function<bool()>& condition,
                         const std::function<std::string()>& complaint, double maxSeconds) {
  // Also stops waiting when the game quits, and then the condition is not asked, as it may look at
  // nodes that are gone.
  const bool settled = game.Until([&] { return !game.IsRunning() || condition(); }, maxSeconds);
  if (!game.IsRunning()) throw ScriptError("the game has quit");
  if (!settled) throw ScriptError(complaint());
}

Node& Playthrough::Shown(const std::string& path, double maxSeconds) {
  Expect([&] { return FindShown(path) != nullptr; },
         [&] { return Exists(path) ? path + " is not visible" : "there is no " + path; },
         maxSeconds);
  return *FindShown(path);
}

Vec2 Playthrough::Reach(const std::string& path) {
  Vec2 last = AimAt(Shown(path));
  int restingFrames = 0;
  game.Until(
      [&] {
        const Node* node = FindShown(path);
        const Vec2 now = node ? AimAt(*node) : last;
        // Any movement sets the count back to 0, so rest means four checks in a row that each move
        // less than 0.05 pixels. A node that has vanished counts as resting; the call to Shown
        // below deals with it.
        restingFrames = Distance(now, last) < kRestingPixelsPerFrame ? restingFrames + 1 : 0;
        last = now;
        return restingFrames > kRestingFrames;
      },
      kSettleSeconds);

  if (const Node& node = Shown(path); !TouchPoint(node)) {
    auto* list = node.Parent()->GetInParent<ScrollView>();
    if (list && list->TakesDrag()) list->Reveal(node);
  }
  std::optional<Vec2> point;
  // Something may still cover the node, such as a panel on its way out, so the touch point is
  // given time as well. If the node itself has gone, Shown in the complaint throws its own message
  // instead.
  Expect(
      [&] {
        const Node* node = FindShown(path);
        point = node ? TouchPoint(*node) : std::nullopt;
        return point.has_value();
      },
      [&] { return path + " " + WhatCovers(Shown(path, 0)); });
  return *point;
}

void Playthrough::Press(Vec2 point, double seconds) {
  Input::FeedPointerMove(kMousePointer, point);
  Input::FeedPointerDown(kMousePointer, point);
  // Down and up need a frame each; fed together, they would reach the game in one.
  game.Step();
  if (seconds > 0) game.Wait(seconds);
  if (!game.IsRunning()) return;
  Input::FeedPointerUp(kMousePointer, point);
  game.Step();
}

void Playthrough::Drag(Vec2 from, Vec2 to, double seconds) {
  Input::FeedPointerMove(kMousePointer, from);
  Input::FeedPointerDown(kMousePointer, from);
  game.Step();
  // Rounds down, but moves at least once: half a second at 15 frames a second is 7 moves. The last
  // of them lands exactly on `to`.
  const int frames = std::max(1, static_cast<int>(seconds / game.options.frameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    if (!game.IsRunning()) return;
    Input::FeedPointerMove(kMousePointer, Lerp(from, to, static_cast<float>(frame) / frames));
    game.Step();
  }
  if (!game.IsRunning()) return;
  Input::FeedPointerUp(kMousePointer, to);
  game.Step();
}

}  // namespace playtest
