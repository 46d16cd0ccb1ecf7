// Amounts and durations as short texts, and time stamps from the game clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace foundation {

class Tools {
 public:
  // 1.50K, 2.00M, then B and T, then AA, AB and so on. `format` is a pattern of FormatNumber.
  static std::string ConvertToReadableString(double num, std::string_view format = "0.00");

  // Since 1970: whole seconds with `inSeconds`, otherwise milliseconds.
  static std::int64_t GetUnixTimeStamp(bool inSeconds = false);
  // The digits yyyyMMddHHmmssfff.
  static std::int64_t GetNowTimeLong();
  // yyyyMMddHHmmssffff.
  static std::string GetNowTimeString();

  // These three take what GetNowTimeLong writes, and throw std::out_of_range for no such date.
  static engine::DateTime ConvertLongToDateTime(std::int64_t time);
  static std::int64_t ConvertNowTimeToUnixTimeStamp(std::int64_t time, bool inSeconds = false);
  // Whole spans of 24 hours, never negative.
  static int CalDaysBetween(std::int64_t time1, std::int64_t time2);

  // None of the three shows whole days.
  // 1h2m5s, 1m5s, 7s.
  static std::string ConvertSecToFormat(double sec);
  // 1h 2m, 1h, 1m 5s, 2m, 7.50s.
  static std::string ConvertSecToFormat2(double sec);
  // 01:02:05, 01:05.
  static std::string ConvertSecToFormat3(double sec);
};

}  // namespace foundation
