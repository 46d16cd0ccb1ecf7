/*
 * Checks the text helpers with tables of input and expected output, without starting a game. Many
 * rows sit right at a rounding or size limit, so a small change in a helper shows up here first.
 * Unusable input gives nullopt from the parsers and from FillPlaceholders, but an exception from
 * the pattern formatter and the date conversion.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "foundation/text/number_format.h"
#include "foundation/text/placeholders.h"
#include "foundation/util/tools.h"

namespace foundation {
namespace {

TEST(NumberFormatTest, PatternsRoundHalvesAwayFromZero) {
  // 1.005 is slightly less than that in binary, yet must give 1.01, so rounding goes by the
  // decimal digits. A negative value that rounds to zero loses its sign, and D2 pads the digits
  // without counting the minus.
  const std::tuple<double, const char*, const char*> cases[] = {
      {0, "0.00", "0.00"},     {2.5, "0", "3"},          {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"}, {1.005, "0.00", "1.01"},  {9.995, "0.00", "10.00"},
      {0.005, "0.00", "0.01"}, {0.0004, "0.00", "0.00"}, {-0.001, "0.00", "0.00"},
      {0.5, "0", "1"},         {42, "000000", "000042"}, {7, "D3", "007"},
      {-7, "D2", "-07"},       {1234, "D2", "1234"},     {1e17, "0", "100000000000000000"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
  EXPECT_THROW(FormatNumber(1, "#,#"), std::invalid_argument);
}

TEST(NumberFormatTest, GeneralFormatKeepsFifteenDigitsOrSeven) {
  // 0.1 + 0.2 is 0.30000000000000004, which fifteen digits turn into 0.3. The exponent form begins
  // at 1E+15 and below 0.0001.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {1500, "1500"},
                                                  {-0.25, "-0.25"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {1.0 / 3, "0.333333333333333"},
                                                  {999999999999999, "999999999999999"},
                                                  {1e15, "1E+15"},
                                                  {1.2345e123, "1.2345E+123"},
                                                  {0.0001, "0.0001"},
                                                  {0.00001, "1E-05"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text);
  // Floats need their own seven digits: as a double, 0.1f would read 0.100000001490116.
  EXPECT_EQ(FormatGeneral(0.1f), "0.1");
  EXPECT_EQ(FormatGeneral(16777216.0f), "1.677722E+07");
}

TEST(NumberFormatTest, ParsesWholeTextsOnly) {
  EXPECT_EQ(ParseDouble("1.5E+15"), 1.5e15);
  EXPECT_EQ(ParseInt64(" -12 "), -12);
  // 1e999 overflows and is refused rather than turned into infinity.
  for (const char* text : {"", " ", "1,5", "12x", "NaN", "Infinity", "1e999", "+-1"}) {
    EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseInt64("99999999999999999999"), std::nullopt);
}

TEST(PlaceholdersTest, FillsThemOrRefusesTheFormat) {
  const std::vector<std::string> args = {"a", "{1}"};
  // Doubled braces stand for one, so {{{0}}} gives {a}. An inserted "{1}" is not filled again, and
  // D2 leaves a text as it is.
  EXPECT_EQ(FillPlaceholders("{1} {{{0}}} {0:D2}", args), "{1} {a} a");
  for (const char* format : {"{2}", "{", "{0", "}", "{}", "{x}", "{-1}"}) {
    EXPECT_EQ(FillPlaceholders(format, args), std::nullopt) << format;
  }
}

TEST(ToolsTest, AmountsGetTheirSuffix) {
  // Each suffix is worth a thousand times the one before. After T come pairs from AA at 1e15, so
  // AZ is 25 steps on at 1e90 and BA follows at 1e93. The suffix is chosen before rounding, hence
  // 1000.00K, and negative amounts get none.
  const std::tuple<double, const char*, const char*> cases[] = {
      {999, "0.00", "999.00"},
      {1000, "0.00", "1.00K"},
      {999999, "0.00", "1000.00K"},
      {1.5e6, "0.0", "1.5M"},
      {1e9, "0", "1B"},
      {1e12, "0", "1T"},
      {2.5e15, "0.00", "2.50AA"},
      {1e18, "0", "1AB"},
      {1e90, "0", "1AZ"},
      {1e93, "0", "1BA"},
      {-5000, "0", "-5000"},
      {std::numeric_limits<double>::max(), "0", "180DT"},
      {std::nan(""), "0", "Infinity"}};
  for (const auto& [value, pattern, text] : cases) {
    EXPECT_EQ(Tools::ConvertToReadableString(value, pattern), text);
  }
}

TEST(ToolsTest, DurationsComeInThreeStyles) {
  // 7.5 is cut to 7 in the first and third styles, but 59.9996 becomes a full minute in all three.
  // Those two styles also drop whole days, so 86400 shows as zero.
  const std::tuple<double, const char*, const char*, const char*> cases[] = {
      {3725, "1h2m5s", "1h 2m", "01:02:05"}, {3600, "1h0m0s", "1h", "01:00:00"},
      {65, "1m5s", "1m 5s", "01:05"},        {7.5, "7s", "7.50s", "00:07"},
      {59.9996, "1m0s", "1m", "01:00"},      {86400, "0s", "86400.00s", "00:00"}};
  for (const auto& [seconds, first, second, third] : cases) {
    EXPECT_EQ(Tools::ConvertSecToFormat(seconds), first);
    EXPECT_EQ(Tools::ConvertSecToFormat2(seconds), second);
    EXPECT_EQ(Tools::ConvertSecToFormat3(seconds), third);
  }
}

TEST(ToolsTest, DigitDatesConvertAndCountWholeDays) {
  // The digits run from the year to milliseconds: one day and 1.5 s are 86,400,000 + 1,500. In
  // seconds halves go to the even number, so 1.5 and 2.5 both give 2.
  EXPECT_EQ(Tools::ConvertNowTimeToUnixTimeStamp(19700102000001500), 86'401'500);
  EXPECT_EQ(Tools::ConvertNowTimeToUnixTimeStamp(19700101000001500, true), 2);
  EXPECT_EQ(Tools::ConvertNowTimeToUnixTimeStamp(19700101000002500, true), 2);
  // Crossing midnight is not enough: two hours count as no day. The next pair spans 29 February.
  EXPECT_EQ(Tools::CalDaysBetween(20240228230000000, 20240229010000000), 0);
  EXPECT_EQ(Tools::CalDaysBetween(20240228230000000, 20240301230000000), 2);
  EXPECT_THROW(Tools::ConvertLongToDateTime(20241301000000000), std::out_of_range);
}

}  // namespace
}  // namespace foundation
