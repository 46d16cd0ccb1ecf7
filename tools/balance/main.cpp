// Lets the bot play the real game and says whether the pacing meets its targets.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "balance/bot.h"
#include "balance/chart.h"
#include "balance/report.h"
#include "foundation/text/number_format.h"
#include "playtest/command_line.h"

namespace balance {
namespace {

using playtest::Flags;
using playtest::kFailedStatus;
using playtest::kUsageStatus;

constexpr char kUsage[] =
    "usage: balance [--city 2..10] [--variant 0|1] [--seed N] [--fps 4..240] [--svg FILE]\n"
    "Plays as far as that city, the tenth by default, prints the milestones against their targets\n"
    "and draws the income into FILE, by default balance.svg beside this program.\n";

// Both limits are allowed values: --city takes 2 and 10 but not 11. The error carries the flag's
// name. As the limits are ints, the cast at the end loses nothing.
int NumberOf(const Flags& flags, const std::string& name, int least, int most) {
  const auto number = foundation::ParseInt64(flags.at(name));
  if (!number || *number < least || *number > most) throw std::invalid_argument(name);
  return static_cast<int>(*number);
}

// Throws std::invalid_argument for anything but known flags with one fitting value each.
BotOptions ReadOptions(const std::vector<std::string>& arguments, Flags& flags) {
  // The map comes in filled with defaults, so a flag that was left out still has a value to read.
  if (!playtest::ReadFlags(arguments, flags)) throw std::invalid_argument("flags");
  // Frames a second become the length of one frame: 20 gives 0.05 seconds. The seed stops at
  // INT32_MAX because NumberOf works with int limits.
  return {.variant = NumberOf(flags, "--variant", 0, 1),
          .seed = static_cast<std::uint64_t>(NumberOf(flags, "--seed", 0, INT32_MAX)),
          .lastCity = NumberOf(flags, "--city", 2, 10),
          .frameSeconds = 1.0 / NumberOf(flags, "--fps", 4, 240)};
}

// The journal belongs to the bot, so it must be read while the bot still exists. The tables come
// before the chart and are printed even when the chart cannot be written.
bool Measure(const BotOptions& options, const std::string& chartFile) {
  Bot bot(options);
  const Journal& journal = bot.Play();
  const std::vector<Finding> findings = Judge(journal, options);
  PrintFindings(std::cout, findings);
  std::cout << '\n';
  PrintCities(std::cout, journal);
  // Flushed here so that a failed write shows in the stream's state. The destructor would close
  // the file without reporting it.
  if (!(std::ofstream(chartFile) << DrawChart(journal)).flush()) {
    throw std::runtime_error("cannot write " + chartFile);
  }
  return std::ranges::all_of(findings, &Finding::IsMet);
}

// The path is taken by value because replace_extension changes it: bin/balance turns into
// bin/balance.svg.
int Main(std::filesystem::path program, const std::vector<std::string>& arguments) {
  Flags flags = {{"--city", "10"},
                 {"--variant", "0"},
                 {"--seed", "1"},
                 {"--fps", "20"},
                 {"--svg", program.replace_extension("svg")}};
  BotOptions options;
  // Kept apart from the run below, so that an invalid_argument thrown during play counts as a
  // failure and does not print the usage.
  try {
    options = ReadOptions(arguments, flags);
  } catch (const std::invalid_argument&) {
    std::cerr << kUsage;
    return kUsageStatus;
  }
  try {
    // A missed target and a failed run share one status; the failed run also prints its error.
    return Measure(options, flags.at("--svg")) ? 0 : kFailedStatus;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return kFailedStatus;
  }
}

}  // namespace
}  // namespace balance

int main(int argc, char** argv) { return balance::Main(argv[0], {argv + 1, argv + argc}); }
