#include "engine/animation/tween.h"

#include <memory>
#include <vector>

#include "engine/animation/tween_state.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/state.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<TweenState>>& Tweens() {
  return State<std::vector<std::unique_ptr<TweenState>>>();
}

TweenState& NewTween(const Object* target) {
  return *Tweens().emplace_back(std::make_unique<TweenState>(target));
}

template <class T>
Tween TweenNode(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  return TweenProperty(
      &node, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); },
      to, seconds);
}

Tween TweenLocalAxis(Node& node, float Vec2::*axis, float to, float seconds) {
  return TweenProperty(
      &node, [&node, axis] { return node.LocalPosition().*axis; },
      [&node, axis](float value) {
        Vec2 position = node.LocalPosition();
        position.*axis = value;
        node.SetLocalPosition(position);
      },
      to, seconds);
}

}  // namespace

bool Tween::IsActive() const { return state_ && state_->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && state_->playing; }

Tween Tween::SetEase(Ease ease) const {
  if (IsActive()) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (IsActive()) state_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (IsActive()) {
    state_->loops = count == 0 ? 1 : count;
    state_->loopType = type;
  }
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (IsActive()) state_->autoKill = autoKill;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (IsActive()) state_->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (IsActive()) state_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Append(const Tween& tween) const {
  if (IsActive()) state_->lastAppendStart = state_->duration;
  return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  if (IsActive() && tween.IsActive()) state_->Adopt(state_->lastAppendStart, *tween.state_);
  return *this;
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  if (IsActive() && tween.IsActive()) state_->Adopt(atSeconds, *tween.state_);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (IsActive()) {
    state_->lastAppendStart = state_->duration;
    state_->duration += seconds;
  }
  return *this;
}

Tween Tween::AppendCallback(std::function<void()> function) const {
  if (!IsActive()) return *this;
  const Object* owner = state_->target;
  return Append(Sequence(owner).OnComplete(owner, std::move(function)));
}

Tween Tween::Play() const {
  if (IsActive()) state_->playing = !state_->finished;
  return *this;
}

Tween Tween::Pause() const {
  if (IsActive()) state_->playing = false;
  return *this;
}

Tween Tween::Rewind() const {
  if (IsActive()) state_->Rewind();
  return Pause();
}

Tween Tween::Restart() const { return Rewind().Play(); }

void Tween::Complete() const {
  if (IsActive() && state_->loops > 0) state_->GoTo(state_->TotalSeconds());
}

void Tween::Kill() const {
  if (state_) state_->Kill();
}

Tween Sequence(const Object* owner) { return Tween(NewTween(owner)); }

Tween TweenWith(const Object* target, float seconds, std::function<void()> begin,
                std::function<void(float)> apply) {
  TweenState& state = NewTween(target);
  state.duration = std::max(seconds, 0.0f);
  state.begin = std::move(begin);
  state.apply = std::move(apply);
  return Tween(state);
}

Tween TweenValue(const Object* target, float from, float to, float seconds,
                 std::function<void(float)> set) {
  return TweenWith(target, seconds, {},
                   [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

Tween TweenMove(Node& node, Vec2 position, float seconds) {
  return TweenNode(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween TweenLocalMove(Node& node, Vec2 position, float seconds) {
  return TweenNode(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween TweenLocalMoveX(Node& node, float x, float seconds) {
  return TweenLocalAxis(node, &Vec2::x, x, seconds);
}

Tween TweenLocalMoveY(Node& node, float y, float seconds) {
  return TweenLocalAxis(node, &Vec2::y, y, seconds);
}

Tween TweenAnchoredMove(Node& node, Vec2 position, float seconds) {
  return TweenNode(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween TweenScale(Node& node, Vec2 scale, float seconds) {
  return TweenNode<Vec2>(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tween TweenScale(Node& node, float scale, float seconds) {
  return TweenScale(node, {scale, scale}, seconds);
}

Tween TweenRotate(Node& node, float degrees, float seconds) {
  return TweenNode(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween TweenShakeScale(Node& node, float seconds, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  RandomStream random(Time::FrameCount());
  // The first and the last offset are zero.
  std::vector<Vec2> offsets(jolts + 1);
  float degrees = 45;
  for (int i = 1; i < jolts; ++i) {
    const float faded = fadeOut ? static_cast<float>(i - 1) / static_cast<float>(jolts) : 0;
    offsets[i] = Affine::From({}, {1, 1}, degrees).xAxis * (strength * (1 - faded));
    degrees += 180 + random.Range(-randomness, randomness);
  }

  auto rest = std::make_shared<Vec2>();
  const auto apply = [&node, rest, offsets, jolts](float t) {
    const float step = t * static_cast<float>(jolts);
    const int index = std::clamp(static_cast<int>(step), 0, jolts - 1);
    const float within = Eased(Ease::OutQuad, step - static_cast<float>(index));
    node.SetScale(*rest + Lerp(offsets[index], offsets[index + 1], within));
  };
  return TweenWith(
             &node, seconds, [&node, rest] { *rest = node.Scale(); }, apply)
      .SetEase(Ease::Linear);
}

void KillTweens(const Object* target) {
  for (const auto& tween : Tweens()) {
    if (tween->target.Get() == target) tween->Kill();
  }
}

void RunTweens() {
  auto& tweens = Tweens();
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.IsActive()) {
      tween.Kill();
    } else if (tween.playing && !tween.adopted) {
      const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
      Guarded(tween.target, [&tween, delta] { tween.GoTo(tween.elapsed + delta); });
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
