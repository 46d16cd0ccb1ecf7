#include "engine/animation/tween_state.h"

#include <limits>
#include <ranges>

namespace engine {
namespace {

// Frame times that add up to a duration must end it, whatever rounding makes of them.
constexpr double kSlackSeconds = 1e-5;

}  // namespace

double TweenState::TotalSeconds() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::Adopt(double start, TweenState& child) {
  child.adopted = true;
  child.loops = std::max(child.loops, 1);
  const auto place = std::ranges::upper_bound(entries, start, {}, &Entry::start);
  entries.insert(place, {start, child});
  duration = std::max(duration, start + child.TotalSeconds());
}

void TweenState::GoTo(double seconds) {
  elapsed = seconds;
  const double time = seconds - delay;
  if (time < 0 && !touched_) return;

  const bool atEnd = seconds + kSlackSeconds >= TotalSeconds();
  const int loop = atEnd          ? loops - 1
                   : duration > 0 ? static_cast<int>(std::max(time, 0.0) / duration)
                                  : 0;
  const auto isBackwards = [this](int index) { return loopType == LoopType::Yoyo && index % 2; };
  const int run = run_;
  const auto overtaken = [this, run] { return run != run_ || !IsActive(); };

  // Each loop passed is played to its end, so that no callback in it is skipped.
  while (loop_ < loop) {
    Show(isBackwards(loop_) ? 0 : duration);
    if (overtaken()) return;
    ++loop_;
    if (loopType == LoopType::Restart) ShowStart();
  }
  loop_ = loop;
  const double position = atEnd ? duration : std::max(time - loop * duration, 0.0);
  Show(isBackwards(loop) ? duration - position : position);
  if (overtaken() || std::exchange(finished, atEnd) || !atEnd) return;

  playing = false;
  const Callback<> callback = onComplete;
  if (autoKill && !adopted) Kill();
  callback();
}

void TweenState::Show(double position) {
  const bool backwards = position < position_;
  position_ = position;
  touched_ = true;
  if (!std::exchange(begun_, true) && begin) begin();
  if (apply) apply(duration > 0 ? Eased(ease, static_cast<float>(position / duration)) : 1);

  const int run = run_;
  for (std::size_t i = 0; i < entries.size() && run == run_ && IsActive(); ++i) {
    const Entry entry = entries[backwards ? entries.size() - 1 - i : i];
    TweenState* child = entry.tween;
    if (!child || !child->IsActive()) continue;
    const double time = position - entry.start;
    if (backwards) {
      if (time <= 0) {
        child->Rewind();
      } else if (time < child->TotalSeconds()) {
        child->GoTo(time);
      }
    } else if (time + kSlackSeconds >= 0 && !child->finished) {
      child->GoTo(std::max(time, 0.0));
    }
  }
}

// Later entries are undone first, so that each property ends at the earliest start value.
void TweenState::ShowStart() {
  position_ = 0;
  if (apply && touched_) apply(0);
  for (const Entry& entry : std::views::reverse(entries)) {
    if (entry.tween && entry.tween->IsActive()) entry.tween->Rewind();
  }
}

void TweenState::Rewind() {
  ShowStart();
  ++run_;
  elapsed = 0;
  loop_ = 0;
  touched_ = false;
  finished = false;
}

void TweenState::Kill() {
  Expire();
  for (const Entry& entry : entries) {
    if (entry.tween) entry.tween->Kill();
  }
}

}  // namespace engine
