// The real game without a window, on a clock that only moves when it is told to. Tests, playthrough
// scripts and the balance bot all drive this. While it runs, its App is the current one, so the
// game's own classes can be called directly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.h"
#include "engine/time/clock.h"
#include "platform/device/virtual_device.h"

namespace app {

struct HeadlessOptions {
  using Setting = std::variant<bool, int, double>;

  // The player's folder. The embedded backend keeps its own beside it.
  std::filesystem::path folder;
  std::uint64_t seed = 1;
  engine::Vec2 screenSize{564, 960};
  double frameSeconds = 1.0 / 60;
  // Its language, memory, network and so on.
  platform::DeviceFacts device;
  // Laid over the shipped misc settings; {"user_guide_close", true} switches the tutorial off.
  std::map<std::string, Setting> miscSettings;
  // Runs at every start once the services and ports are in place and before the first scene: the
  // moment to plant saved values, fail a call, replace a document or provide a fake.
  std::function<void()> beforeStart;
};

class HeadlessGame {
 public:
  // Nothing runs until Start or Launch.
  explicit HeadlessGame(HeadlessOptions startOptions);
  // Kills the game if it still runs.
  ~HeadlessGame();

  // Starts the game and returns on the loader's first frame.
  void Launch();
  // Launches, and runs until the campus scene has started. Throws when it does not get there.
  void Start();
  bool IsRunning() const { return app_ != nullptr; }

  // One frame. When the game asks to quit in it, it does.
  void Step();
  void Wait(double seconds);
  // Runs frames until the condition holds; false when it still does not after so many seconds.
  bool Until(const std::function<bool()>& condition, double maxSeconds = 10);
  // To the background, so many seconds on the clock, and back for one frame.
  void Away(double seconds);

  // Quit ends the game as a player does; Kill drops whatever was not flushed.
  void Quit();
  void Kill();
  // Quits, lets so many seconds pass and starts again.
  void Restart(double secondsClosed = 0);

  // The errors that escaped from the game's callbacks, over all runs so far.
  std::vector<std::string> Errors() const;

  engine::App& app();
  // It lasts through restarts.
  engine::VirtualClock& clock() { return *clock_; }

  // Changes count from the next start.
  HeadlessOptions options;
  // Runs after every frame, between two of them. A test that throws from it stops the game at
  // exactly that frame, to kill it there.
  std::function<void()> afterFrame;

 private:
  void End();

  std::shared_ptr<engine::VirtualClock> clock_;
  std::unique_ptr<engine::App> app_;
  std::vector<std::string> earlierErrors_;
  std::uint64_t runs_ = 0;
};

}  // namespace app
