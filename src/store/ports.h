// What the store needs of the rewards and the screens. app/ fills these in.
#pragma once

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/fwd.h"

namespace store {

struct RewardCallbacks {
  engine::Callback<> open;
  engine::Callback<> close;
  engine::Callback<> given;
  engine::Callback<> abandon;
  engine::Callback<> click;
};

// The rewarded videos of the placement SignInReward, with which some items are paid. They follow
// the rule of every other rewarded ad: a video that has not opened by the time `window` closes or
// the scene goes is withdrawn, and none of its callbacks runs.
class AdPort {
 public:
  virtual ~AdPort() = default;
  virtual bool IsRewardReady() = 0;
  virtual void PlayRewardVideo(RewardCallbacks callbacks, const engine::Node* window) = 0;
};

class MainScreenPort {
 public:
  virtual ~MainScreenPort() = default;
  // Null without a campus scene. Its Animator knows the triggers "shake" and "overshake".
  virtual engine::Node* Pig1Btn() = 0;
};

class TutorialPort {
 public:
  virtual ~TutorialPort() = default;
  virtual bool StepStore_IsRunning() = 0;
  // The free book is about to be granted; what the step saves goes into the same flush.
  virtual void StepStore_OnBookGranted() = 0;
};

inline void RequirePorts() { engine::Require<AdPort, MainScreenPort, TutorialPort>(); }

}  // namespace store
