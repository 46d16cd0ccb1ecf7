/*
 * Cuts a line into words in a single pass from left to right, and turns words into numbers only
 * when asked.
 */
#include "playtest/script.h"

#include <cctype>

#include "foundation/text/number_format.h"

namespace playtest {
namespace {

// The cast matters for bytes above 127, as in UTF-8 text: a negative value is not allowed in
// `isspace`.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// `at` is on the opening quote, and ends up behind the closing one.
std::string ReadQuoted(std::string_view line, std::size_t& at) {
  std::string word;
  for (++at; at < line.size(); ++at) {
    if (line[at] == '"') {
      ++at;
      return word;
    }
    // A backslash before anything but n yields that character itself.
    const bool escaped = line[at] == '\\' && at + 1 < line.size();
    if (escaped) ++at;
    word += escaped && line[at] == 'n' ? '\n' : line[at];
  }
  throw ScriptError("a quote is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
  std::size_t at = 0;
  // A # counts only where a word could begin: `a#b` is one word, `a #b` is just `a`.
  while (at < line.size() && line[at] != '#') {
    if (IsBlank(line[at])) {
      ++at;
    } else if (line[at] == '"') {
      words_.push_back(ReadQuoted(line, at));
    } else {
      const std::size_t begin = at;
      while (at < line.size() && !IsBlank(line[at])) ++at;
      words_.emplace_back(line.substr(begin, at - begin));
    }
  }
}

double Words::Number(std::size_t index) const {
  const auto number = foundation::ParseDouble((*this)[index]);
  if (!number) throw ScriptError("\"" + (*this)[index] + "\" is not a number");
  return *number;
}

double Words::NumberOr(std::size_t index, double fallback) const {
  // The fallback is for a missing word; one that is there but is no number still throws.
  return index < Count() ? Number(index) : fallback;
}

Words Words::After(std::size_t count) const {
  Words rest = *this;
  // `count` must not exceed Count().
  rest.words_.erase(rest.words_.begin(), rest.words_.begin() + static_cast<std::ptrdiff_t>(count));
  return rest;
}

}  // namespace playtest
