/*
 * Collects log lines in a bounded queue and rebuilds the label's text from it at most once per
 * Update, however many lines came in.
 */
#include "platform/console/debug_console.h"

#include <fmt/format.h>

#include <utility>

#include "engine/text/label.h"

namespace platform {
using namespace engine;

namespace {

// The log file has the whole of a longer line.
constexpr int kMaxLineCharacters = 300;

std::string_view PrefixOf(LogLevel level) {
  if (level == LogLevel::Info) return "";
  return level == LogLevel::Warning ? "[warning] " : "[error] ";
}

}  // namespace

void DebugConsole::Awake() { Log::OnLine().Add(this, &DebugConsole::Append); }

void DebugConsole::Append(LogLevel level, std::string_view line) {
  // The limit leaves the prefix out, so a cut warning has 310 characters.
  lines_.push_back(fmt::format("{}{:.{}}", PrefixOf(level), line, kMaxLineCharacters));
  if (lines_.size() > kMaxLines) lines_.pop_front();
  changed_ = true;
}

void DebugConsole::Clear() {
  lines_.clear();
  changed_ = true;
}

void DebugConsole::Update() {
  // The flag falls before the text is set, so a line logged meanwhile shows at the next Update.
  if (std::exchange(changed_, false)) Lines->SetText(fmt::format("{}", fmt::join(lines_, "\n")));
}

}  // namespace platform
