// Reads saved counters and times in a range in which they can be added to and subtracted from each
// other, whatever a damaged save holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/save/saved_value.h"

namespace rewards {

inline int ReadSavedCount(std::string_view key) {
  constexpr int kLargest = 100'000'000;
  return std::clamp(foundation::ReadSavedInt(key), 0, kLargest);
}

// A time stamp or a span of time. One that is out of range counts as absent.
inline std::int64_t ReadSavedTime(std::string_view key, std::int64_t fallback = 0) {
  constexpr std::int64_t kLargest = 1'000'000'000'000'000;
  const std::int64_t time = foundation::ReadSavedInt64(key, fallback);
  return time < -kLargest || time > kLargest ? fallback : time;
}

}  // namespace rewards
