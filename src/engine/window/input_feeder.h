// Turns SDL's mouse, finger and keyboard events into the engine's Input.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

class InputFeeder {
 public:
  // SDL counts the window in points, of which each may be several pixels. `stage` is in pixels.
  void SetGeometry(Vec2 windowPoints, Vec2 windowPixels, const Rect& stage);
  // Passes over events that are not input.
  void Feed(const SDL_Event& event);

 private:
  // From fractions of the window, y down, to the stage's pixels.
  Vec2 OnStage(Vec2 fraction) const;
  Vec2 MouseAt(int x, int y) const;
  void FeedFinger(const SDL_TouchFingerEvent& event);

  Vec2 windowPoints_{1, 1};
  Vec2 windowPixels_;
  Rect stage_;
  Vec2 mouse_;

  struct Finger {
    SDL_TouchID device;
    SDL_FingerID id;
    int pointer;
  };
  std::vector<Finger> fingers_;
};

}  // namespace engine
