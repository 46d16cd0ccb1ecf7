#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 1;
  if (time <= keys_.front().time) return keys_.front().value;
  if (!(time < keys_.back().time)) return keys_.back().value;

  int index = 0;
  while (keys_[index + 1].time <= time) ++index;
  const Key& a = keys_[index];
  const Key& b = keys_[index + 1];
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float rest = 1 - t;
  return Lerp(a.value, b.value, t * t * (3 - 2 * t)) +
         span * t * rest * (SlopeAt(index) * rest - SlopeAt(index + 1) * t);
}

std::pair<float, float> Curve::Range() const {
  if (keys_.empty()) return {1, 1};
  const auto [low, high] = std::ranges::minmax(keys_, {}, &Key::value);
  return {low.value, high.value};
}

// The harmonic mean of the neighbouring slopes, level at a peak, is what prevents overshoot.
float Curve::SlopeAt(int index) const {
  const auto slope = [this](int from) {
    const float span = keys_[from + 1].time - keys_[from].time;
    return span > 0 ? (keys_[from + 1].value - keys_[from].value) / span : 0;
  };
  if (index == 0) return slope(0);
  if (index == KeyCount() - 1) return slope(index - 1);
  const float before = slope(index - 1);
  const float after = slope(index);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
