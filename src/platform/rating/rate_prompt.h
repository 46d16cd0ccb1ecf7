// Asks the player to rate the game. The game tells it of good moments; whether it then shows
// anything is its own decision.
#pragma once

namespace platform {

class RatePrompt {
 public:
  virtual ~RatePrompt() = default;

  virtual void IncreaseCustomEvents() = 0;
  virtual void ShowRatePopup() = 0;
};

}  // namespace platform
