// Tweens and sequences of them. A tween plays from the frame it is made in, reads its start value
// when it first runs, eases with OutQuad unless told otherwise, and ends with its target:
//
//   Sequence(this).Append(TweenScale(card, 1, 0.25f).SetEase(Ease::OutBack))
//       .Join(TweenFade(group, 1, 0.25f)).AppendInterval(1).OnComplete(this, &Show::Next);
//
// A Tween is only a handle: dropping it leaves the tween playing, and every operation on one that
// has ended, or was never made, does nothing.
#pragma once

#include <functional>
#include <utility>

#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Node;
class TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Handle<TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // False keeps a finished tween for Restart.
  Tween SetAutoKill(bool autoKill) const;
  // Goes on while the time scale is 0.
  Tween SetUnscaled() const;
  Tween OnComplete(Callback<> callback) const;
  template <class Owner, class F>
  Tween OnComplete(Owner* owner, F function) const {
    return OnComplete(Callback<>(owner, std::move(function)));
  }

  // For sequences. The sequence takes the tween over; Join starts it with the last one appended.
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;
  Tween Insert(float atSeconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> function) const;

  Tween Play() const;
  Tween Pause() const;
  // Rewind goes back to the start values and pauses; Restart plays on from there.
  Tween Rewind() const;
  Tween Restart() const;
  // Jumps to the end, callbacks included. An endless loop has none.
  void Complete() const;
  // Ends it where it is, without its completion callback.
  void Kill() const;

  bool IsActive() const;
  bool IsPlaying() const;

 private:
  Handle<TweenState> state_;
};

Tween Sequence(const Object* owner);

// The general form: `begin` runs once, to read start values, and `apply` gets the eased progress.
Tween TweenWith(const Object* target, float seconds, std::function<void()> begin,
                std::function<void(float)> apply);

// From whatever `get` answers at the start to `to`.
template <class T, class Get, class Set>
Tween TweenProperty(const Object* target, Get get, Set set, T to, float seconds) {
  auto from = std::make_shared<T>();
  return TweenWith(
      target, seconds, [from, get] { *from = get(); },
      [from, set, to](float t) { set(Lerp(*from, to, t)); });
}

Tween TweenValue(const Object* target, float from, float to, float seconds,
                 std::function<void(float)> set);

Tween TweenMove(Node& node, Vec2 position, float seconds);
Tween TweenLocalMove(Node& node, Vec2 position, float seconds);
Tween TweenLocalMoveX(Node& node, float x, float seconds);
Tween TweenLocalMoveY(Node& node, float y, float seconds);
Tween TweenAnchoredMove(Node& node, Vec2 position, float seconds);
Tween TweenScale(Node& node, Vec2 scale, float seconds);
Tween TweenScale(Node& node, float scale, float seconds);
Tween TweenRotate(Node& node, float degrees, float seconds);
// Jolts the scale `vibrato` times a second by up to `strength`, each jolt turned from the opposite
// of the last by up to `randomness` degrees, and ends at the scale it began with.
Tween TweenShakeScale(Node& node, float seconds, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// For anything with Alpha and SetAlpha: a Graphic, a SpriteRenderer, a CanvasGroup.
template <class T>
Tween TweenFade(T& target, float alpha, float seconds) {
  return TweenProperty(
      &target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); },
      alpha, seconds);
}

template <class T>
Tween TweenColor(T& target, Color color, float seconds) {
  return TweenProperty(
      &target, [&target] { return target.color; }, [&target](Color c) { target.color = c; }, color,
      seconds);
}

// Kills the tweens and sequences made for this target or owner.
void KillTweens(const Object* target);

// For the frame loop.
void RunTweens();

}  // namespace engine
