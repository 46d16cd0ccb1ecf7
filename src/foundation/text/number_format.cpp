/*
 * Turns numbers into text and back through decimal digits. FormatNumber has ParsePattern read the
 * pattern, then rounds a Decimal to the places asked for; General rounds to significant digits
 * instead and chooses between plain and exponent notation. The parsers share one template over
 * from_chars, and ParsePattern itself uses ParseInt64 for the count after D or F.
 */
#include "foundation/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace foundation {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
// The general format turns to an exponent below 0.0001.
constexpr int kSmallestPlainExponent = -4;

// A magnitude as 0.<digits> x 10^point. Rounding these digits, and not the
// binary value, is what makes 1.005 come out as 1.01.
class Decimal {
 public:
  Decimal(double value, int significant) {
    // A few spare digits, so that the last one kept is rounded by our rule.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant + 9);
    const std::size_t exponent = text.find('e');
    digits_ = text.substr(0, 1) + text.substr(2, exponent - 2);
    // The scientific form has one digit before its point and Decimal has none, hence the one
    // added: 1500 is 1.5e+03, kept as digits 15 with point 4.
    point_ = std::atoi(text.c_str() + exponent + 1) + 1;
    // This first rounding removes the binary error: 1.005 is stored as 1.00499999999999989..., and
    // 15 digits make it 1005 again, so that two places then give 1.01.
    Keep(significant);
  }

  void RoundToPlaces(int places) { Keep(point_ + places); }

  bool IsZero() const { return digits_.empty(); }
  int point() const { return point_; }
  int size() const { return static_cast<int>(digits_.size()); }

  // Digits [from, to), with zeros outside the stored ones.
  std::string Digits(int from, int to) const {
    std::string text;
    // Indexes below zero are leading zeros, and those past the end are trailing ones.
    for (int i = from; i < to; ++i) text += i >= 0 && i < size() ? digits_[i] : '0';
    return text;
  }

  std::string Plain(int leastWhole, int places) const {
    // With point 1 and three whole digits wanted, the range starts at -2 and gives two leading
    // zeros. A value below one has a point of zero or less and still gets its whole zeros this
    // way.
    std::string text = Digits(std::min(0, point_ - leastWhole), point_);
    if (places > 0) text += '.' + Digits(point_, point_ + places);
    return text;
  }

 private:
  // Rounds to the first `count` digits. Rounding up drops trailing nines and raises the digit
  // before them; if none is left, the number becomes 1 with the point one further on, as when
  // 9.996 goes to 10 at two places. Otherwise trailing zeros go, so zero is the empty string. A
  // negative count leaves nothing.
  void Keep(int count) {
    const bool up = count >= 0 && count < size() && digits_[count] >= '5';
    digits_.resize(std::clamp(count, 0, size()));
    const char dropped = up ? '9' : '0';
    while (!digits_.empty() && digits_.back() == dropped) digits_.pop_back();
    if (!up) return;
    if (digits_.empty()) {
      digits_ = "1";
      ++point_;
    } else {
      ++digits_.back();
    }
  }

  std::string digits_;
  int point_ = 0;
};

struct Pattern {
  int leastWhole = 1;
  int places = 0;
};

Pattern ParsePattern(std::string_view pattern) {
  if (pattern.starts_with('D') || pattern.starts_with('F')) {
    // A bad count falls through to the check below, which throws because the letter is not a zero.
    if (const auto count = ParseInt64(pattern.substr(1)); count && *count >= 0 && *count < 100) {
      const int digits = static_cast<int>(*count);
      return pattern[0] == 'D' ? Pattern{std::max(digits, 1), 0} : Pattern{1, digits};
    }
  }
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // The minimum keeps substr in range when the pattern has no point, which leaves the places
  // empty.
  const std::string_view places = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  const auto zeros = [](std::string_view part) {
    return part.find_first_not_of('0') == std::string_view::npos;
  };
  if (whole.empty() || !zeros(whole) || !zeros(places)) {
    throw std::invalid_argument(fmt::format("unknown number pattern: {}", pattern));
  }
  return {static_cast<int>(whole.size()), static_cast<int>(places.size())};
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string General(double value, int significant) {
  if (!std::isfinite(value)) return NonFinite(value);
  const Decimal number(value, significant);
  // Returning before the sign is chosen makes negative zero print as 0.
  if (number.IsZero()) return "0";
  const std::string sign = value < 0 ? "-" : "";
  const int exponent = number.point() - 1;
  if (exponent >= kSmallestPlainExponent && exponent < significant) {
    // The places may be negative, and Plain then writes no point: 1500 has 2 digits and point 4,
    // so -2.
    return sign + number.Plain(1, number.size() - number.point());
  }
  return fmt::format("{}{}{}{}E{:+03}", sign, number.Digits(0, 1), number.size() > 1 ? "." : "",
                     number.Digits(1, number.size()), exponent);
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For blank text the search gives npos, and adding one wraps to 0, so the text stays empty and
  // from_chars refuses it.
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes no leading plus, so one is removed, but "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  // The pattern is read first, so a bad one throws even for a value that is not finite.
  const auto [leastWhole, places] = ParsePattern(pattern);
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal number(value, kDoubleDigits);
  number.RoundToPlaces(places);
  // The sign is decided after rounding, so -0.004 with "0.00" gives 0.00 without a minus.
  return (value < 0 && !number.IsZero() ? "-" : "") + number.Plain(leastWhole, places);
}

std::string FormatGeneral(double value) { return General(value, kDoubleDigits); }

std::string FormatGeneral(float value) { return General(value, kFloatDigits); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

}  // namespace foundation
