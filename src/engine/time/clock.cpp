#include "engine/time/clock.h"

#include <ctime>

namespace engine {
namespace {

std::int64_t ReadTicks(clockid_t clock) {
  constexpr int kNanosecondsPerTick = 100;
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * DateTime::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick;
}

}  // namespace

// CLOCK_MONOTONIC would stop while the machine sleeps, and every wait in the game with it.
std::int64_t SystemClock::MonotonicTicks() const { return ReadTicks(CLOCK_BOOTTIME); }

DateTime SystemClock::UtcNow() const {
  return {DateTime::kUnixEpochTicks + ReadTicks(CLOCK_REALTIME)};
}

DateTime SystemClock::LocalNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void VirtualClock::Advance(double seconds) {
  const DateTime later = utc_.AddSeconds(seconds);
  elapsedTicks_ += later.ticks - utc_.ticks;
  utc_ = later;
}

}  // namespace engine
