// The App's one stream of random numbers. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

// A stream of its own, for decoration that must not disturb the draws of the game's rules.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  // From 0 to 1, both included.
  float Value();
  // From min to max, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state_;
};

class Random {
 public:
  static RandomStream& Stream();

  static float Value() { return Stream().Value(); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
  // One entry of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }
};

}  // namespace engine
