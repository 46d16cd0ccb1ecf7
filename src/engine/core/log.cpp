/*
 * Passes a line to the subscribers of OnLine, whose event is kept in the registry's state, while a
 * registry exists.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/state.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view line) {
  if (Registry::Exists()) {
    OnLine()(level, line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

Event<LogLevel, std::string_view>& Log::OnLine() {
  struct Data {
    Event<LogLevel, std::string_view> onLine;
  };
  return State<Data>().onLine;
}

}  // namespace engine
