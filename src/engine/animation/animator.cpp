#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/prefetch.h"
#include "engine/time/time.h"

namespace engine {

AnimatorState& AnimatorState::Loop() {
  loops_ = true;
  return *this;
}

AnimatorState& AnimatorState::Pose(std::function<void(float)> pose) {
  pose_ = std::move(pose);
  return *this;
}

AnimatorState& AnimatorState::OnEnter(Callback<> hook) {
  onEnter_.Add(std::move(hook));
  return *this;
}

AnimatorState& AnimatorState::OnExit(Callback<> hook) {
  onExit_.Add(std::move(hook));
  return *this;
}

AnimatorState& AnimatorState::At(float progress, Callback<> event) {
  const auto place =
      std::ranges::upper_bound(events_, progress, {}, &std::pair<float, Callback<>>::first);
  events_.emplace(place, progress, std::move(event));
  return *this;
}

AnimatorState& AnimatorState::OffsetBy(std::string parameter) {
  offsetParameter_ = std::move(parameter);
  return *this;
}

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
  trigger_ = std::move(trigger);
  return *this;
}

AnimatorTransition& AnimatorTransition::If(std::string boolParameter, bool value) {
  bools_.emplace_back(std::move(boolParameter), value);
  return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd() {
  atEnd_ = true;
  return *this;
}

AnimatorState& Animator::AddState(std::string name, float seconds) {
  waysKnown_ = false;
  return states_.emplace_back(std::move(name), seconds);
}

AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
  waysKnown_ = false;
  return transitions_.emplace_back(std::move(from), std::move(to));
}

AnimatorState& Animator::GetState(std::string_view name) {
  const auto found = std::ranges::find(states_, name, &AnimatorState::name_);
  if (found == states_.end()) throw std::logic_error("no animation state " + std::string(name));
  return *found;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = parameters_.find(name); found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(name, value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

std::string_view Animator::CurrentState() const {
  return current_ ? std::string_view(current_->name_) : std::string_view();
}

void Animator::FetchForUpdate() const {
  Component::FetchForUpdate();
  if (!current_) return;
  Prefetch(current_, sizeof(AnimatorState));
  if (firstWay_) Prefetch(firstWay_, sizeof(AnimatorTransition));
}

void Animator::NoteFirstWay() {
  firstWay_ = current_ && !current_->ways_.empty() ? current_->ways_.front() : nullptr;
}

void Animator::Update() {
  if (requested_) {
    Enter(*std::exchange(requested_, nullptr));
    return;
  }
  if (current_) {
    Advance(Time::Delta() * speed);
  } else if (!states_.empty()) {
    Enter(states_.front());
  } else {
    return;
  }

  // A hook may have deactivated the node.
  if (!current_) return;
  if (!waysKnown_) FindWays();
  for (const AnimatorTransition* way : current_->ways_) {
    const AnimatorTransition& transition = *way;
    if (!IsOpen(transition)) continue;
    if (!transition.trigger_.empty()) ResetTrigger(transition.trigger_);
    Enter(GetState(transition.to_));
    return;
  }
}

// Only the names of a transition's ends decide whether it may leave a state; its conditions are
// asked each frame, as they may still change.
void Animator::FindWays() {
  for (AnimatorState& state : states_) {
    state.ways_.clear();
    for (const AnimatorTransition& transition : transitions_) {
      if (transition.from_ == state.name_ || transition.from_ == kAnyState) {
        state.ways_.push_back(&transition);
      }
    }
  }
  waysKnown_ = true;
  NoteFirstWay();
}

// Only deactivating the node starts the machine over; disabling the component just halts it.
void Animator::OnDisable() {
  if (Enabled()) current_ = nullptr;
}

void Animator::Enter(AnimatorState& state) {
  if (const AnimatorState* left = std::exchange(current_, nullptr)) {
    left->onExit_();
    if (!IsActiveAndEnabled()) return;
  }
  current_ = &state;
  NoteFirstWay();
  const float offset = state.offsetParameter_.empty() ? 0 : GetFloat(state.offsetParameter_);
  progress_ = offset - std::floor(offset);
  playedOnce_ = false;
  state.onEnter_();
  if (current_ == &state && state.pose_) state.pose_(progress_);
}

void Animator::Advance(float seconds) {
  const AnimatorState& state = *current_;
  if (playedOnce_ && !state.loops_) return;

  const float from = progress_;
  const float to = state.seconds_ > 0 ? from + seconds / state.seconds_ : 1;
  const bool passedEnd = to >= 1;
  playedOnce_ |= passedEnd;
  progress_ = !passedEnd ? to : state.loops_ ? to - std::floor(to) : 1;
  if (state.pose_) state.pose_(progress_);

  for (const auto& [at, event] : state.events_) {
    if (at >= from && (at < to || passedEnd) && current_ == &state) event();
  }
  if (!passedEnd || !state.loops_) return;
  for (const auto& [at, event] : state.events_) {
    if (at < progress_ && current_ == &state) event();
  }
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
  if (transition.from_ != current_->name_) {
    // Without a trigger to use up, a way from any state would restart its target every frame.
    const bool restarts = transition.to_ == current_->name_ && transition.trigger_.empty();
    if (transition.from_ != kAnyState || restarts) return false;
  }
  if (transition.atEnd_ && !playedOnce_) return false;
  if (!transition.trigger_.empty() && !GetBool(transition.trigger_)) return false;
  return std::ranges::all_of(transition.bools_, [this](const auto& condition) {
    return GetBool(condition.first) == condition.second;
  });
}

}  // namespace engine
