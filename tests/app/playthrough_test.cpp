// A script that passes proves nothing unless the runner can fail.

#include "devtools/scratch_folder.h"
#include "engine/time/routine.h"
#include "support/game_test.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PlaythroughTest = support::GameTest;

// The table covers bad verbs, bad arguments and checks that turn out false, and each complaint
// must say which it was. All cases play in the one game that the first Play prepared, with
// StatsPanel showing, so a line that fails must leave that state as it was.
TEST_F(PlaythroughTest, ALineThatDoesNotComeTrueIsNamed) {
  Play("tap AttributeBtn\nwait 1");
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "there is no verb"},
      {"wait", "write it as: wait SECONDS"},
      {"wait soon", "is not a number"},
      {"type \"open", "a quote is not closed"},
      {"tap NoSuchNode", "there is no NoSuchNode"},
      {"tap TrainPanel/CloseBtn", "is not visible"},
      {"tap MainPanel/CityBtn", "is covered by"},
      {"covered StatsPanel/CloseBtn", "can be tapped"},
      {"gone StatsPanel", "is still visible"},
      {"expect StatsPanel/TeacherNumValue \"2/5\"", "is \"1/5\""},
      {"expect StatsPanel/Level > 1", "is \"1\""},
      {"saved NoSuchKey 1", "has no value"},
      {"event enter_loading_scene t=-1", "it was not sent"},
      {"exited", "still runs"},
  };
  for (const auto& [line, complaint] : cases) {
    // The comment placed ahead of the tested line makes it the second, so script:2: shows that
    // lines count from one and that comments count too.
    const std::string script = std::string("# first\n") + line;
    EXPECT_THAT([&] { Play(script); },
                ThrowsMessage<ScriptError>(AllOf(HasSubstr("script:2:"), HasSubstr(complaint))));
  }
}

// The monkey's report of where it was stays beside the error.
TEST(Playthrough, AnErrorThatEscapesInTheGameFailsTheScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1", "an error escaped in the game: "},
      {"monkey 200", "at action "},
  };
  for (const auto& [line, report] : cases) {
    const devtools::ScratchFolder scratch;
    app::HeadlessGame game({.folder = scratch.Path() / "pellmoor"});
    Playthrough play(game);
    play.Run("start");
    // The error comes from a timed callback 0.1 seconds on, not from a script verb, so it surfaces
    // while the next line lets the game run. Waiting 1 second passes that moment.
    engine::CallLater(engine::Process(), 0.1, [] { throw std::runtime_error("lost wand"); });
    EXPECT_THAT([&] { play.Run(line); },
                ThrowsMessage<ScriptError>(AllOf(HasSubstr("lost wand"), HasSubstr(report))));
  }
}

}  // namespace
}  // namespace playtest
