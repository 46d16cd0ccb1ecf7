// The engine log. It only broadcasts; the log file and the in-game console subscribe to it.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // With no App running the line goes to the standard error stream.
  static void Write(LogLevel level, std::string_view line);
  static Event<LogLevel, std::string_view>& OnLine();
};

}  // namespace engine
