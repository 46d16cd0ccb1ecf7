// Fills the numbered placeholders of texts that come from data, such as
// translations. Texts written in code use fmt.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace foundation {

// Puts args[0] in place of "{0}" and so on; "{{" and "}}" are single braces.
// Empty when the format is malformed or names an argument that is not given.
std::optional<std::string> FillPlaceholders(std::string_view format,
                                            std::span<const std::string> args);

}  // namespace foundation
