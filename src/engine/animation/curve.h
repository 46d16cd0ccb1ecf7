// A value over time, given by keys in rising order. It passes smoothly through the keys without
// overshooting them and stays level beyond the first and the last.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  // A curve without keys is 1 everywhere, so that it scales nothing.
  float Evaluate(float time) const;
  // The lowest and the highest value it takes: those of its keys, as it does not overshoot them.
  std::pair<float, float> Range() const;
  int KeyCount() const { return static_cast<int>(keys_.size()); }

 private:
  float SlopeAt(int index) const;

  std::vector<Key> keys_;
};

}  // namespace engine
