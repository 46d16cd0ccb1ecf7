/*
 * Writes amounts and durations as short texts and converts between dates, Unix stamps and times
 * packed into decimal digits. The current time comes from LoginPort through Now. ToDigits packs a
 * date and ConvertLongToDateTime unpacks it, and the stamp and day calculations on packed times
 * unpack first. The duration writers share Span, which splits the seconds.
 */
#include "foundation/util/tools.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/time/units.h"
#include "foundation/ports.h"
#include "foundation/text/number_format.h"

namespace foundation {
namespace {

using engine::DateTime;

constexpr std::array<const char*, 5> kNamedSuffixes = {"", "K", "M", "B", "T"};
// The power of ten at which the suffixes of two letters begin.
constexpr int kLetteredFromPower = 15;
constexpr int kAlphabetSize = 26;

DateTime Now() { return engine::Use<LoginPort>().GetRealUTCDateTime(); }

std::int64_t ToTimeStamp(DateTime time, bool inSeconds) {
  const DateTime epoch{DateTime::kUnixEpochTicks};
  // Rounds halves to the even neighbour.
  return std::llrint(inSeconds ? time.SecondsSince(epoch) : time.MillisecondsSince(epoch));
}

std::int64_t ToDigits(DateTime time) {
  const DateTime::Fields fields = time.Split();
  std::int64_t digits = fields.year;
  for (int part : {fields.month, fields.day, fields.hour, fields.minute, fields.second}) {
    // Each part gets two decimal digits, so year 2024 and month 3 make 202403. The milliseconds
    // take three more, 17 digits in all, which fit in 64 bits.
    digits = digits * 100 + part;
  }
  return digits * 1000 + fields.millisecond;
}

// The writers unpack this by position, so the order of the members matters.
struct Span {
  explicit Span(double sec) {
    // Rounding to milliseconds first turns 59.9999 into a full 60 seconds, not 59.
    const double milliseconds = std::isfinite(sec) ? std::round(sec * 1000) : 0;
    // The remainder drops whole days, so 90000 seconds count as 1 hour, and keeps the value small
    // enough for an int.
    const int ofDay =
        static_cast<int>(std::fmod(milliseconds, engine::kSecondsPerDay * 1000.0) / 1000);
    hours = ofDay / engine::kSecondsPerHour;
    minutes = ofDay / engine::kSecondsPerMinute % 60;
    seconds = ofDay % engine::kSecondsPerMinute;
  }

  // All three are negative in a negative span.
  int hours;
  int minutes;
  int seconds;
};

std::string TwoDigits(int value) { return FormatNumber(value, "D2"); }

}  // namespace

std::string Tools::ConvertToReadableString(double num, std::string_view format) {
  // Also the answer for NaN and negative infinity.
  if (!std::isfinite(num)) return "Infinity";
  double unit = 1;
  for (const char* suffix : kNamedSuffixes) {
    // 1500 is not below 1000 but is below 1000000, so it is divided by 1000 and gets K.
    if (num < unit * 1000) return FormatNumber(num / unit, format) + suffix;
    unit *= 1000;
  }
  // Here `num` is at least 1e15. For 2.5e18 the power is 18 and the step 1, giving 2.5 and AB;
  // step 26 gives BA. The largest double reaches only step 97, so two letters are enough.
  const int step = (static_cast<int>(std::floor(std::log10(num))) - kLetteredFromPower) / 3;
  const double value = num / std::pow(10.0, 3 * step + kLetteredFromPower);
  return FormatNumber(value, format) + static_cast<char>('A' + step / kAlphabetSize) +
         static_cast<char>('A' + step % kAlphabetSize);
}

std::int64_t Tools::GetUnixTimeStamp(bool inSeconds) { return ToTimeStamp(Now(), inSeconds); }

std::int64_t Tools::GetNowTimeLong() { return ToDigits(Now()); }

std::string Tools::GetNowTimeString() {
  const DateTime now = Now();
  // The first decimal of the millisecond, 0 to 9. Multiplying before dividing keeps it from being
  // cut to zero.
  const auto tenths =
      now.ticks % DateTime::kTicksPerMillisecond * 10 / DateTime::kTicksPerMillisecond;
  return fmt::format("{:017}{}", ToDigits(now), tenths);
}

DateTime Tools::ConvertLongToDateTime(std::int64_t time) {
  // Removes and returns the lowest digits, so the parts must be taken from milliseconds up to the
  // year.
  const auto take = [&time](int base) {
    const auto part = static_cast<int>(time % base);
    time /= base;
    return part;
  };
  DateTime::Fields fields;
  fields.millisecond = take(1000);
  for (int* part : {&fields.second, &fields.minute, &fields.hour, &fields.day, &fields.month}) {
    *part = take(100);
  }
  fields.year = take(10'000);
  return DateTime::From(fields);
}

std::int64_t Tools::ConvertNowTimeToUnixTimeStamp(std::int64_t time, bool inSeconds) {
  return ToTimeStamp(ConvertLongToDateTime(time), inSeconds);
}

int Tools::CalDaysBetween(std::int64_t time1, std::int64_t time2) {
  const std::int64_t ticks =
      ConvertLongToDateTime(time1).ticks - ConvertLongToDateTime(time2).ticks;
  // Counts elapsed time, not calendar dates: 23:00 to 01:00 the next day is 0.
  return static_cast<int>(std::abs(ticks) / DateTime::kTicksPerDay);
}

std::string Tools::ConvertSecToFormat(double sec) {
  const auto [hours, minutes, seconds] = Span(sec);
  if (hours > 0) return fmt::format("{}h{}m{}s", hours, minutes, seconds);
  if (minutes > 0) return fmt::format("{}m{}s", minutes, seconds);
  return fmt::format("{}s", std::abs(seconds));
}

std::string Tools::ConvertSecToFormat2(double sec) {
  const auto [hours, minutes, seconds] = Span(sec);
  // Seconds are left out once there are hours.
  if (hours > 0 && minutes > 0) return fmt::format("{}h {}m", hours, minutes);
  if (hours > 0) return fmt::format("{}h", hours);
  // Uses the original `sec`, since Span has already cut the fraction off.
  if (minutes <= 0) return FormatNumber(sec, "0.00") + "s";
  return seconds > 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}m", minutes);
}

std::string Tools::ConvertSecToFormat3(double sec) {
  const auto [hours, minutes, seconds] = Span(sec);
  const std::string text = TwoDigits(minutes) + ':' + TwoDigits(seconds);
  return hours > 0 ? TwoDigits(hours) + ':' + text : text;
}

}  // namespace foundation
