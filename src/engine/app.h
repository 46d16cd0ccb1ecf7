// One run of a program: it owns all process-wide state and turns the frame loop. One App exists at
// a time. A Window drives it in real time; tests move a VirtualClock and call Frame themselves.
//
// A frame is: scene loading, input, Start, FixedUpdate, Update, routines, tweens, LateUpdate,
// layout, and the freeing of destroyed nodes. Drawing is separate and changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/time/clock.h"

namespace engine {

class DrawList;

struct AppOptions {
  // The machine's clock when empty. Shared, so that a virtual clock can outlive a restart.
  std::shared_ptr<Clock> clock;
  std::uint64_t seed = 1;
  Vec2 screenSize{564, 960};
  // The folder "assets" beside the executable when empty.
  std::filesystem::path assets;
};

class App {
 public:
  explicit App(AppOptions options = {});
  // Without a Quit before it, this is a crash as far as the game can tell: no quit notice is sent.
  ~App();

  static App& Current();

  void Frame();
  // Fills the list with the world as the camera sees it and the canvases over it.
  void Draw(DrawList& list);

  // Sends the notices of a phone that leaves the game (focus lost, paused) or returns to it
  // (resumed, focus gained). Frame does nothing in between.
  void EnterBackground();
  void EnterForeground();
  // Both at once, for a sleep that was only noticed on waking. While the game hears that it leaves,
  // the clock reads as it did so many seconds ago.
  void ReturnFromSleep(double seconds);
  bool IsInBackground() const { return inBackground_; }

  // Asks whoever drives the App to call Quit and stop.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  // Sends the quit notice, once.
  void Quit();

  const std::filesystem::path& AssetFolder() const { return options_.assets; }
  Vec2 ScreenSize() const { return options_.screenSize; }
  void SetScreenSize(Vec2 pixels);

  // Wishes that the window follows.
  int targetFrameRate = 60;
  bool keepScreenAwake = false;

  // Raised on going to the background and at quit: the first before the components hear of it, the
  // second after them, which makes it the moment to flush.
  Event<> OnLeaving;
  Event<> OnLeft;
  // Raised on the way back, before the components hear of it.
  Event<> OnReturning;

 private:
  Registry registry_;
  AppOptions options_;
  double fixedTimeOwed_ = 0;
  bool inBackground_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

// In pixels.
inline Vec2 ScreenSize() { return App::Current().ScreenSize(); }

}  // namespace engine
