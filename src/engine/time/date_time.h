// A moment on the Gregorian calendar with no time zone attached, counted in ticks of 100 ns from
// the first day of the year 1.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

struct DateTime {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };

  std::int64_t ticks = 0;

  // Throws std::out_of_range for a date or a time of day that does not exist.
  static DateTime From(const Fields& fields);
  static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return {kUnixEpochTicks + milliseconds * kTicksPerMillisecond};
  }

  Fields Split() const;
  DateTime AddSeconds(double seconds) const;
  constexpr double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }
  constexpr double MillisecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerMillisecond;
  }
  constexpr double UnixMilliseconds() const { return MillisecondsSince({kUnixEpochTicks}); }

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

}  // namespace engine
