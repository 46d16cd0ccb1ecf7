/*
 * Consumes the format from the front, copying plain characters and replacing placeholders, and
 * gives up with an empty result at the first malformed one. Inserted arguments are not scanned
 * again, so braces inside them stay as they are.
 */
#include "foundation/text/placeholders.h"

#include <charconv>

namespace foundation {

std::optional<std::string> FillPlaceholders(std::string_view format,
                                            std::span<const std::string> args) {
  std::string text;
  while (!format.empty()) {
    // Must come before the single-brace branches: "{{0}}" gives {0} as text, not an argument.
    if (format.starts_with("{{") || format.starts_with("}}")) {
      text += format[0];
      format.remove_prefix(2);
    } else if (format[0] == '{') {
      const std::size_t close = format.find('}');
      if (close == std::string_view::npos) return std::nullopt;
      std::size_t index = 0;
      // Parsing stops at the closing brace at the latest, so `stop` can be read below. An empty or
      // negative index is an error.
      const auto [stop, error] = std::from_chars(format.data() + 1, format.data() + close, index);
      // The arguments are texts already, so a pattern after a colon changes nothing.
      const bool wellFormed = error == std::errc() && (*stop == '}' || *stop == ':');
      if (!wellFormed || index >= args.size()) return std::nullopt;
      text += args[index];
      format.remove_prefix(close + 1);
    } else if (format[0] == '}') {
      return std::nullopt;
    } else {
      text += format[0];
      format.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace foundation
