// Runs one playthrough script on the real game, without a window and on a virtual clock.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/scratch_folder.h"
#include "foundation/text/number_format.h"
#include "playtest/command_line.h"
#include "playtest/playthrough.h"
#include "playtest/verbs.h"

namespace playtest {
namespace {

constexpr char kUsage[] =
    "usage: playtest SCRIPT [--data DIR] [--seed N] [--size WxH] [--lang NAME]\n"
    "       playtest --verbs\n"
    "SCRIPT is a file, or - for the standard input. DIR takes the place of $XDG_DATA_HOME and is\n"
    "kept; without it the game starts anew in a temporary folder.\n";

void Play(const std::string& script, const Flags& flags) {
  // A minus sign is accepted: the cast below wraps the value, so -1 becomes the largest 64-bit
  // seed.
  const auto seed = foundation::ParseInt64(flags.at("--seed"));
  if (!seed) throw ScriptError("the seed is a whole number");
  // Made even when --data is given, and before the game, so that it outlives a game that keeps its
  // files there.
  const devtools::ScratchFolder scratch;
  const std::filesystem::path data = flags.at("--data");

  app::HeadlessOptions options;
  options.folder = (data.empty() ? scratch.Path() : data) / "pellmoor";
  options.seed = static_cast<std::uint64_t>(*seed);
  options.screenSize = ParseScreenSize(flags.at("--size"));
  app::HeadlessGame game(options);

  Playthrough play(game);
  if (!flags.at("--lang").empty()) play.Run("language " + flags.at("--lang"), "--lang");
  if (script == "-") {
    std::ostringstream text;
    text << std::cin.rdbuf();
    play.Run(text.str());
  } else {
    play.RunFile(script);
  }
  // A script may have quit the game itself. Going through a script line means that errors escaping
  // during the shutdown still fail the run.
  if (game.IsRunning()) play.Run("quit", "at the end");
}

int Main(const std::vector<std::string>& arguments) {
  if (arguments == std::vector<std::string>{"--verbs"}) {
    PrintVerbs(std::cout);
    return 0;
  }
  // The keys are also the list of known flags: ReadFlags refuses whatever is not in here.
  Flags flags = {{"--data", ""}, {"--seed", "1"}, {"--size", "564x960"}, {"--lang", ""}};
  // The test for an empty list has to come first, as both `arguments[0]` and `subspan(1)` need an
  // element. A lone - passes, because only a double dash marks a flag in the script's place.
  if (arguments.empty() || arguments[0].starts_with("--") ||
      !ReadFlags(std::span(arguments).subspan(1), flags)) {
    std::cerr << kUsage;
    return kUsageStatus;
  }
  try {
    Play(arguments[0], flags);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return kFailedStatus;
  }
  return 0;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return playtest::Main({argv + 1, argv + argc}); }
