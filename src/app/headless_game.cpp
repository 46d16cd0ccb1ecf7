/*
 * Drives an App frame by frame on a virtual clock. Launch builds a new App, Step moves the clock
 * and runs one frame, and the waiting calls are loops over Step. Quit and Kill both finish in End,
 * which keeps the run's errors and destroys the App. The clock, the errors and the run count
 * belong to this object and carry over to the next run.
 */
#include "app/headless_game.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/game.h"
#include "engine/core/errors.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/hub/game_canvas_manager.h"
#include "platform/desktop_services.h"

namespace app {
namespace {

using namespace engine;

constexpr double kLongestLoadSeconds = 60;

// Replaces the whole document text, so keys without an override keep their shipped values.
void OverrideMiscSettings(const std::map<std::string, HeadlessOptions::Setting>& overrides) {
  foundation::TextAsset& document = foundation::TextAssetHelper::Instance().msc_data;
  foundation::Json settings = document.Parse();
  for (const auto& entry : overrides) {
    std::visit([&](auto value) { settings[entry.first] = value; }, entry.second);
  }
  document.replacement = settings.dump();
}

}  // namespace

HeadlessGame::HeadlessGame(HeadlessOptions startOptions)
    : options(std::move(startOptions)), clock_(std::make_shared<VirtualClock>()) {}

HeadlessGame::~HeadlessGame() { Kill(); }

// With seed 1 the first run gets 1 and the second 2. A run whose assembly fails uses up its number
// too.
void HeadlessGame::Launch() {
  if (IsRunning()) throw std::logic_error("the game is running already");
  // Each run draws other numbers, as each start of the real game does.
  app_ = std::make_unique<App>(AppOptions{
      .clock = clock_, .seed = options.seed + runs_++, .screenSize = options.screenSize});
  try {
    AssembleGame(*app_, options.folder, options.device);
  } catch (...) {
    // Without this the half-built App would count as running and block the next Launch.
    End();
    throw;
  }
  OverrideMiscSettings(options.miscSettings);
  if (options.beforeStart) options.beforeStart();
  StartGame();
  Step();
}

void HeadlessGame::Start() {
  Launch();
  if (Until(foundation::GameCanvasManager::IsGameStarted, kLongestLoadSeconds)) return;
  const std::vector<std::string> errors = Errors();
  throw std::runtime_error("the campus scene did not start" +
                           (errors.empty() ? "" : ": " + errors.back()));
}

void HeadlessGame::Step() {
  // The clock moves first, so the frame already sees the new time.
  clock_->Advance(options.frameSeconds);
  app().Frame();
  // This may destroy the App, so afterFrame can run with no game left.
  if (app_->IsQuitRequested()) Quit();
  if (afterFrame) afterFrame();
}

void HeadlessGame::Wait(double seconds) {
  // Rounds to whole frames: at 60 a second, 0.5 seconds is 30 steps and 0.005 is none. A quit ends
  // the loop early.
  for (auto frames = std::llround(seconds / options.frameSeconds); frames > 0 && app_; --frames) {
    Step();
  }
}

bool HeadlessGame::Until(const std::function<bool()>& condition, double maxSeconds) {
  // Tests before each frame and once after the last: 10 seconds at 60 frames is 600 steps and 601
  // tests. With 0 seconds it tests once and runs nothing.
  for (auto frames = std::llround(maxSeconds / options.frameSeconds); IsRunning(); --frames) {
    if (condition()) return true;
    if (frames <= 0) break;
    Step();
  }
  return false;
}

void HeadlessGame::Away(double seconds) {
  app().EnterBackground();
  // The time passes in one jump, without frames.
  clock_->Advance(seconds);
  app().EnterForeground();
  Step();
}

void HeadlessGame::Quit() {
  if (!IsRunning()) return;
  app_->Quit();
  End();
}

void HeadlessGame::Kill() {
  if (!IsRunning()) return;
  platform::SimulateKill();
  End();
}

void HeadlessGame::Restart(double secondsClosed) {
  Quit();
  clock_->Advance(secondsClosed);
  Start();
}

std::vector<std::string> HeadlessGame::Errors() const {
  std::vector<std::string> errors = earlierErrors_;
  if (IsRunning()) errors.insert(errors.end(), EscapedErrors().begin(), EscapedErrors().end());
  return errors;
}

App& HeadlessGame::app() {
  if (!IsRunning()) throw std::logic_error("the game is not running");
  return *app_;
}

void HeadlessGame::End() {
  // Must precede the reset, because Errors() adds the current run's errors only while the App
  // exists.
  earlierErrors_ = Errors();
  app_.reset();
}

}  // namespace app
