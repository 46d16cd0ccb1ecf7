// Numbers as text and back, the same on every device whatever its locale.
// Everything that shows or saves a number goes through here, so that a save
// written on one phone reads on any other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Writes `value` by a pattern: zeros give the least digits before the point and
// the exact digits after it ("0", "0.00", "000000"); "D3" is short for "000"
// and "F2" for "0.00". Halves round away from zero. Throws
// std::invalid_argument for any other pattern.
std::string FormatNumber(double value, std::string_view pattern);

// The shortest text with at most 15 significant digits (7 for a float): 1500,
// 0.25, 1E+15, 1.5E-07.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

// Empty unless the whole text, blanks around it aside, is one finite number.
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace foundation
