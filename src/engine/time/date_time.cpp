/*
 * Converts between calendar fields and ticks by way of chrono's day count, and adds seconds to a
 * moment. From and Split use the same epoch offset and undo each other, except that Split drops
 * whatever is below a millisecond.
 */
#include "engine/time/date_time.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

bool Within(int value, int min, int max) { return value >= min && value <= max; }

}  // namespace

DateTime DateTime::From(const Fields& f) {
  namespace chrono = std::chrono;
  const chrono::year_month_day date{chrono::year(f.year), chrono::month(f.month),
                                    chrono::day(f.day)};
  // chrono's month and day promise nothing for numbers above 255, so the ranges are checked on the
  // plain ints; ok() then turns down days such as 30 February.
  if (!Within(f.year, 1, 9999) || !Within(f.month, 1, 12) || !Within(f.day, 1, 31) || !date.ok() ||
      !Within(f.hour, 0, 23) || !Within(f.minute, 0, 59) || !Within(f.second, 0, 59) ||
      !Within(f.millisecond, 0, 999)) {
    throw std::out_of_range("no such date or time of day");
  }
  const std::int64_t days = chrono::sys_days(date).time_since_epoch().count();
  const std::int64_t seconds = (f.hour * 60 + f.minute) * 60 + f.second;
  return {kUnixEpochTicks + days * kTicksPerDay + seconds * kTicksPerSecond +
          f.millisecond * kTicksPerMillisecond};
}

DateTime::Fields DateTime::Split() const {
  namespace chrono = std::chrono;
  // Day 0 is 1 January of the year 1, which chrono counts as -719162. The divisions need ticks of
  // 0 or more.
  const chrono::year_month_day date{
      chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay))};
  const auto ms = static_cast<int>(ticks % kTicksPerDay / kTicksPerMillisecond);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = ms / 3'600'000,
          .minute = ms / 60'000 % 60,
          .second = ms / 1000 % 60,
          .millisecond = ms % 1000};
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + std::llround(seconds * kTicksPerSecond)};
}

}  // namespace engine
