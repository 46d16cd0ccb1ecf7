/*
 * Stamps each line of the engine log with the local time and a level letter, then appends it to
 * the capped file.
 */
#include "platform/files/log_file.h"

#include "engine/core/state.h"
#include "engine/time/clock.h"

namespace platform {

LogFile::LogFile(std::filesystem::path path) : file_(std::move(path)) {
  engine::Log::OnLine().Add(this, &LogFile::Write);
}

void LogFile::Write(engine::LogLevel level, std::string_view line) {
  constexpr std::string_view kLevelLetters = "IWE";
  const auto now = engine::Use<engine::Clock>().LocalNow().Split();
  file_.AppendLine(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} {} {}", now.year,
                               now.month, now.day, now.hour, now.minute, now.second,
                               now.millisecond, kLevelLetters[static_cast<int>(level)], line));
}

}  // namespace platform
