// Coins or diamonds that fly across the screen to their counter. Callers pay the reward, or free
// the wallet's display, in the landing callback, so no callback may ever be lost: LandAll runs them
// early when the game is about to be flushed, left or reloaded.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class CoinAnimation : public engine::Component {
 public:
  // Also runs the callbacks of the flights that those callbacks start. The coins fly on.
  static void LandAll();
  // Whether any callback still waits for its landing.
  static bool IsAnyPending();

  // With `isTargetPos` from `beginPos`, in screen pixels, to `newTarget`; otherwise from BeginPos
  // to target. It takes over a flight that is under way, whose callback then lands with this one.
  void Play(bool isTargetPos, engine::Node* newTarget, engine::Vec2 beginPos,
            engine::Callback<> callback);
  bool isPlaying() const { return isPlaying_; }

  void Update() override;

  engine::Handle<engine::Node> BeginPos;
  engine::Handle<engine::Node> target;
  // The stream that travels, for as long as its duration, and the burst that stays at the start.
  engine::Handle<engine::ParticleSystem> coinPs;
  engine::Handle<engine::ParticleSystem> coinBigPs;

 private:
  engine::Handle<engine::Node> destination_;
  float distancePerSeconds_ = 0;
  bool isPlaying_ = false;
};

}  // namespace foundation
