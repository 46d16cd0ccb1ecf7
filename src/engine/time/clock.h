// Where the App gets its time from: the machine, or a clock that a test moves by hand. Reached as
// `Use<Clock>()`.
#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  // Ticks of 100 ns that never run backwards and keep counting while the machine sleeps.
  virtual std::int64_t MonotonicTicks() const = 0;
  // The device's calendar, which its user may set to anything.
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
};

class SystemClock : public Clock {
 public:
  std::int64_t MonotonicTicks() const override;
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime utc = DateTime::From({2027, 3, 1, 9})) : utc_(utc) {}

  void Advance(double seconds);
  // Sets the calendar as a user would; monotonic time is not affected.
  void SetUtc(DateTime utc) { utc_ = utc; }
  void SetZoneOffset(double seconds) { zoneOffsetSeconds_ = seconds; }

  std::int64_t MonotonicTicks() const override { return elapsedTicks_; }
  DateTime UtcNow() const override { return utc_; }
  DateTime LocalNow() const override { return utc_.AddSeconds(zoneOffsetSeconds_); }

 private:
  DateTime utc_;
  std::int64_t elapsedTicks_ = 0;
  double zoneOffsetSeconds_ = 0;
};

}  // namespace engine
