// Where the desktop's ad network plays its clip. On a phone the network brings a screen of its own;
// here `scenes/` draws one over the whole game.
#pragma once

#include "engine/core/event.h"

namespace platform {

class AdScreen {
 public:
  static constexpr float kClipSeconds = 5;

  virtual ~AdScreen() = default;
  // `onEnd` hears once, after the screen has closed, whether the clip was watched to its end.
  virtual void Play(engine::Callback<> onBarClicked, engine::Callback<bool> onEnd) = 0;
};

}  // namespace platform
