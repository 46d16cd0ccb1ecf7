// What a Tween points at: one timeline that can be sent to any moment. A plain tween applies its
// progress; a sequence passes the moment on to the timelines placed in it.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

class TweenState : public Object {
 public:
  struct Entry {
    double start;
    Handle<TweenState> tween;
  };

  explicit TweenState(const Object* owner) : target(owner) {}

  bool IsActive() const { return IsAlive() && target.Get(); }
  // With the delay and all loops; infinite for an endless loop.
  double TotalSeconds() const;

  void Adopt(double start, TweenState& child);
  void GoTo(double seconds);
  void Rewind();
  void Kill();

  Handle<const Object> target;
  std::function<void()> begin;
  std::function<void(float)> apply;
  Callback<> onComplete;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;

  std::vector<Entry> entries;
  double lastAppendStart = 0;

  double elapsed = 0;
  bool playing = true;
  bool finished = false;
  bool autoKill = true;
  bool unscaled = false;
  // Driven by a sequence instead of by the frame loop.
  bool adopted = false;

 private:
  void Show(double position);
  void ShowStart();

  // Counts rewinds, so that a pass can tell that one of its callbacks has overtaken it.
  int run_ = 0;
  int loop_ = 0;
  double position_ = 0;
  bool begun_ = false;
  bool touched_ = false;
};

}  // namespace engine
