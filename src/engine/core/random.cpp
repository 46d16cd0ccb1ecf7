/*
 * Turns one 64-bit step, Next(), into floats, ints and points, and keeps the App's shared stream
 * in its Registry, seeded with 0 for each new App.
 */
#include "engine/core/random.h"

#include "engine/core/state.h"

namespace engine {

// SplitMix64: small, fast, and good for any seed.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 significant bits, so the top 24 convert exactly, and the largest, 16777215,
  // gives exactly 1.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
  while (true) {
    // Corners of the square are drawn again, so a point uses two numbers per try, not a fixed
    // count.
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.x * point.x + point.y * point.y <= 1) return point;
  }
}

RandomStream& Random::Stream() {
  struct Data {
    RandomStream stream;
  };
  return State<Data>().stream;
}

}  // namespace engine
