// A window to draw into, and the timing of a frame beside its baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "engine/draw/sdl_handles.h"

namespace bench {

inline constexpr int kWidth = 564;
inline constexpr int kHeight = 960;

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

class SdlTarget {
 public:
  // Null when SDL cannot draw here.
  SDL_Renderer* Get() const { return target_.get(); }
  // The two take turns, frame by frame, so that a busy machine slows both alike.
  void Compare(benchmark::State& state, const std::function<void()>& engineFrame,
               const std::function<void()>& bareFrame) const;
  // Waits until the drawing is really done.
  void Present() const;

 private:
  engine::SdlSubsystem video_{SDL_INIT_VIDEO};
  engine::Owned<SDL_Window, SDL_DestroyWindow> window_{
      SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0)};
  engine::Owned<SDL_Renderer, SDL_DestroyRenderer> target_{
      SDL_CreateRenderer(window_.get(), -1, 0)};
};

}  // namespace bench
