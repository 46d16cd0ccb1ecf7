/*
 * Arranges what surrounds the game: settings, saved values, language, screen, network, outside
 * services and balances, as well as its starts and ends. Several verbs work both before and during
 * a run; Arrange carries out their step at once in a running game and otherwise leaves it with
 * BeforeNextStart. Screen and network are written to the game's options and, during a run, to the
 * running game as well. Verbs that only make sense before a start call RequireStopped first.
 * `repeat` and `include` hand their lines back to the Playthrough.
 */
#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "devtools/developer_tools.h"
#include "engine/scene/scenes.h"
#include "foundation/config/game_config.h"
#include "foundation/text/number_format.h"
#include "platform/calls/service_calls.h"
#include "platform/prefs/key_value_store.h"
#include "playtest/playthrough.h"
#include "playtest/verbs.h"

namespace playtest {
namespace {

using foundation::GameConfig;

// At once in a running game, otherwise as it starts.
void Arrange(Playthrough& play, std::function<void()> step) {
  // A postponed step runs after its verb has returned, so callers have to capture copies of their
  // words, not references.
  if (play.game.IsRunning()) return step();
  play.BeforeNextStart(std::move(step));
}

void RequireStopped(const Playthrough& play) {
  if (play.game.IsRunning()) throw ScriptError("the game already runs");
}

void Set(Playthrough& play, const Words& words) {
  // The word decides the type that is stored: "true" a bool, "3" an int, "0.5" a double.
  auto& setting = play.game.options.miscSettings[words[0]];
  if (words[1] == "true" || words[1] == "false") {
    setting = words[1] == "true";
  } else if (foundation::ParseInt64(words[1])) {
    // Number gives a double, so without the cast a whole number would be stored like a fraction.
    setting = static_cast<int>(words.Number(1));
  } else {
    setting = words.Number(1);
  }
}

void PlantInt(Playthrough& play, const Words& words) {
  // The number is read here and not in the step, so that a postponed step has only a finished
  // value to write.
  Arrange(play, [key = words[0], value = static_cast<int>(words.Number(1))] {
    platform::Prefs().SetInt(key, value);
  });
}

void PlantText(Playthrough& play, const Words& words) {
  Arrange(play, [words] { platform::Prefs().SetString(words[0], words[1]); });
}

void Language(Playthrough& play, const Words& words) {
  RequireStopped(play);
  for (int index = 0; index < GameConfig::kLanguageCount; ++index) {
    const auto language = static_cast<GameConfig::LangEnum>(index);
    // The name is settled now and only the choice is postponed, so an unknown language fails on
    // this line of the script and not at the next start.
    if (GameConfig::GetLanguageName(language) == words[0]) {
      return play.BeforeNextStart([language] { GameConfig::SetCurLang(language); });
    }
  }
  throw ScriptError("there is no language " + words[0]);
}

void Resize(Playthrough& play, const Words& words) {
  // Kept in the options in either case, so that a later start uses it too. A running game also
  // gets it directly, and then one frame in which to react.
  play.game.options.screenSize = ParseScreenSize(words[0]);
  if (!play.game.IsRunning()) return;
  play.game.app().SetScreenSize(play.game.options.screenSize);
  play.game.Step();
}

void Network(Playthrough& play, const Words& words) {
  if (words[0] != "on" && words[0] != "off") throw ScriptError("the network is on or off");
  const auto state = words[0] == "on" ? platform::Reachability::LocalNetwork
                                      : platform::Reachability::NotReachable;
  // The options serve a start that is still to come, the virtual device's facts the game that runs
  // now.
  play.game.options.device.reachability = state;
  if (play.game.IsRunning()) platform::ThisVirtualDevice().facts.reachability = state;
}

void Fail(Playthrough& play, const Words& words) {
  // Without TIMES the call goes on failing until `restore` ends it.
  const auto times = static_cast<int>(words.NumberOr(1, platform::ServiceCalls::kAlways));
  Arrange(play, [call = words[0], times] { platform::Calls().Fail(call, times); });
}

void Kill(Playthrough& play, const Words& words) {
  play.game.Kill();
  // The clock moves while the game is dead, so that the new start finds the time already gone by.
  // After Start, it would pass inside the running game instead.
  play.game.clock().Advance(words.NumberOr(0, 0));
  play.game.Start();
}

void StartDeveloperTools(Playthrough& play, const Words&) {
  constexpr double kLongestLoadSeconds = 60;
  RequireStopped(play);
  // Has to be registered before Launch, which is the start that it applies to. Launch is used
  // because Start runs up to the campus, and here the list appears instead.
  play.BeforeNextStart(devtools::InstallDeveloperTools);
  play.game.Launch();
  play.Expect([] { return engine::Scenes::CurrentName() == devtools::kListSceneName; },
              [] { return "the list did not appear"; }, kLongestLoadSeconds);
}

void Classrooms(Playthrough& play, const Words& words) {
  const auto& classrooms = campus::ShopBase::ShopList();
  const auto count = static_cast<std::size_t>(words.Number(0));
  if (count > classrooms.size()) throw ScriptError("there are not so many classrooms");
  // Begins at 1, so the first classroom is taken to be open already: a COUNT of 3 unlocks indexes
  // 1 and 2, while 0 and 1 unlock none. The check above keeps the index inside the list and throws
  // before anything is unlocked.
  for (std::size_t index = 1; index < count; ++index) classrooms[index]->Unlock(true);
  play.game.Step();
}

void Repeat(Playthrough& play, const Words& words) {
  // After(1) is the line without TIMES: "repeat 3 tap A" runs "tap A" three times, and "repeat 0
  // tap A" not at all.
  for (int round = 0; round < words.Number(0); ++round) play.RunLine(words.After(1));
}

// The Needs::Nothing marks matter: a verb that needs the game starts it if necessary, so without
// the mark `plant` or `language` would come too late for the start that they prepare. `money` and
// `classrooms` go without it because they act on the running game.
constexpr Verb kVerbs[] = {
    {"set KEY VALUE", "a misc setting, from the next start on", Set, Needs::Nothing},
    {"plant KEY NUMBER", "write a saved whole number", PlantInt, Needs::Nothing},
    {"planttext KEY TEXT", "write a saved text", PlantText, Needs::Nothing},
    {"language NAME", "choose it before the start", Language, Needs::Nothing},
    {"resize WxH", "the screen, in pixels", Resize, Needs::Nothing},
    {"network on|off", "whether the device reaches one", Network, Needs::Nothing},
    {"fail CALL [TIMES]", "make an outside service's call fail", Fail, Needs::Nothing},
    {"stall CALL", "keep it from answering",
     [](Playthrough& play, const Words& words) {
       Arrange(play, [words] { platform::Calls().Stall(words[0]); });
     },
     Needs::Nothing},
    {"restore CALL", "end both",
     [](Playthrough&, const Words& words) { platform::Calls().Restore(words[0]); }},
    {"money AMOUNT", "set the balance",
     [](Playthrough&, const Words& words) {
       campus::Wallet::SetMoney(words.Number(0));
       campus::Wallet::RefreshMoney();
     }},
    {"diamonds AMOUNT", "set the balance",
     [](Playthrough&, const Words& words) {
       campus::Wallet::SetDiamond(words.Number(0));
       campus::Wallet::RefreshDiamond();
     }},
    {"classrooms COUNT", "open the first so many, for nothing", Classrooms},
    {"start", "run up to the campus; the first verb that needs the game does so",
     [](Playthrough& play, const Words&) {
       // Depends on the row's Needs::Nothing: if the game were started for this verb beforehand,
       // RequireStopped would always refuse.
       RequireStopped(play);
       play.game.Start();
     },
     Needs::Nothing},
    {"launch", "start, but stop on the loader's first frame",
     [](Playthrough& play, const Words&) {
       RequireStopped(play);
       play.game.Launch();
     },
     Needs::Nothing},
    {"devtools", "start the developer tools instead of the game", StartDeveloperTools,
     Needs::Nothing},
    {"quit", "end the game cleanly", [](Playthrough& play, const Words&) { play.game.Quit(); }},
    {"restart [SECONDS]", "quit, stay closed for so long, and start",
     [](Playthrough& play, const Words& words) { play.game.Restart(words.NumberOr(0, 0)); }},
    {"kill [SECONDS]", "the same, but what was not flushed is lost", Kill},
    {"repeat TIMES LINE...", "run the rest of the line again and again", Repeat, Needs::Nothing},
    {"include FILE", "run another script, named from this one's folder",
     [](Playthrough& play, const Words& words) { play.RunFile(play.scriptFolder / words[0]); },
     Needs::Nothing},
};

}  // namespace

std::span<const Verb> SetupVerbs() { return kVerbs; }

}  // namespace playtest
