// A window to draw into, and the timing of a frame beside its baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/draw/sdl_handles.h"
#include "engine/window/window_turn.h"

namespace bench {

inline constexpr int kWidth = 564;
inline constexpr int kHeight = 960;

template <class Work>
double MillisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Where the time of the engine's whole frames went, added up over them. Its wait for the drawing to
// be done, once its own work is over, counts as submission.
struct FrameSplit {
  // Times `work` and adds it to `part`.
  template <class Work>
  void Add(double FrameSplit::*part, Work&& work) {
    this->*part += MillisecondsOf(std::forward<Work>(work));
  }
  // What of it is our own work.
  double Own() const { return window + update + drawList; }

  // The events, and following the window's size and the App's wishes of it.
  double window = 0;
  // Updates, routines, tweens and layout.
  double update = 0;
  // Culling, sorting and filling the draw list.
  double drawList = 0;
  // Textures made or brought up to date, and their bytes.
  double uploads = 0;
  double uploadedBytes = 0;
  // Clearing, handing the triangles to SDL and waiting until they are drawn.
  double submission = 0;
  // The own work of each frame.
  std::vector<double> own;
};

// How a whole frame is paced. The game's window builds a frame, then hands it to the driver and
// shows it once drawn. Overlapped, the driver is handed the frame built last time and the next is
// built while that is drawn, which the window does not do: it would show every frame a frame late.
// That form is measured beside the other, as the figures were once taken that way.
enum class Pacing { kTimeToSpare, kOverlapped };

// The window's whole turn up to the present, paced as `pacing` says, adding its parts to `split`:
// the same steps that the game's window takes, in the same order.
class WholeFrame {
 public:
  WholeFrame(engine::WindowTurn& turn, Pacing pacing, FrameSplit& split)
      : turn_(turn), pacing_(pacing), split_(split) {}
  void operator()();

 private:
  // Runs a part of the turn and adds its time to the split.
  void Time(engine::WindowTurn::Part part, const std::function<void()>& step);

  engine::WindowTurn& turn_;
  Pacing pacing_;
  FrameSplit& split_;
  bool built_ = false;
};

class SdlTarget {
 public:
  // Null when SDL cannot draw here.
  SDL_Renderer* Get() const { return target_.get(); }
  SDL_Window& Window() const { return *window_; }
  // The two take turns, frame by frame, so that a busy machine slows both alike. Beside the totals
  // it reports what the engine's frame adds to the baseline, and, with a split, the engine's time
  // for each part and its own work's median and 99th percentile.
  void Compare(benchmark::State& state, const std::function<void()>& engineFrame,
               const std::function<void()>& bareFrame, FrameSplit* split = nullptr) const;
  // Waits until the drawing is really done.
  void Present() const;
  // SDL's renderer and, for OpenGL, the driver's own name.
  std::string RendererName() const;

 private:
  engine::SdlSubsystem video_{SDL_INIT_VIDEO};
  engine::Owned<SDL_Window, SDL_DestroyWindow> window_{
      SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0)};
  engine::Owned<SDL_Renderer, SDL_DestroyRenderer> target_{
      SDL_CreateRenderer(window_.get(), -1, 0)};
};

}  // namespace bench
