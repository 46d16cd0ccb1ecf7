/*
 * Finds verbs across the three tables and checks a script's arguments against a verb's usage text,
 * so that one string serves as name, documentation and argument rule.
 */
#include "playtest/verbs.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "foundation/text/number_format.h"

namespace playtest {
namespace {

constexpr int kLargestScreenPixels = 8192;

std::array<std::span<const Verb>, 3> AllVerbs() {
  return {PlayerVerbs(), CheckVerbs(), SetupVerbs()};
}

}  // namespace

void Verb::CheckArguments(const Words& arguments) const {
  // Arguments are counted from the usage text, so it needs exactly one space before each and one
  // bracket per optional one. "tap NODE [TIMES]" has two spaces and one bracket, hence one or two
  // arguments; "..." lifts only the upper limit.
  const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
  const auto optional = static_cast<std::size_t>(std::ranges::count(usage, '['));
  const bool repeats = usage.find("...") != std::string_view::npos;
  if (arguments.Count() < most - optional || (arguments.Count() > most && !repeats)) {
    throw ScriptError(fmt::format("write it as: {}", usage));
  }
}

const Verb& FindVerb(std::string_view name) {
  for (const auto& group : AllVerbs()) {
    const auto found = std::ranges::find(group, name, &Verb::Name);
    if (found != group.end()) return *found;
  }
  throw ScriptError(fmt::format("there is no verb \"{}\"", name));
}

void PrintVerbs(std::ostream& out) {
  for (const auto& group : AllVerbs()) {
    for (const Verb& verb : group) out << fmt::format("{:<34}{}\n", verb.usage, verb.help);
    out << '\n';
  }
}

engine::Vec2 ParseScreenSize(std::string_view text) {
  const auto side = [text](std::string_view digits) {
    const auto pixels = foundation::ParseInt64(digits);
    if (!pixels || *pixels < 1 || *pixels > kLargestScreenPixels) {
      throw ScriptError(fmt::format("\"{}\" is not a size like 564x960", text));
    }
    return static_cast<float>(*pixels);
  };
  // Without an "x" the second side has to be made empty explicitly: npos + 1 wraps to 0, and "564"
  // would pass as 564 by 564.
  const std::size_t cross = text.find('x');
  return {side(text.substr(0, cross)),
          side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace playtest
