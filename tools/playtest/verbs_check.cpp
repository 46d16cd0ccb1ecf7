/*
 * Checks what the game shows, saves and sends, and prints or pictures it for whoever writes the
 * script. Checks that may have to wait hand Playthrough::Expect a condition and a function that
 * words the failure. Texts, saved values and view edges become strings first and share one
 * comparison, in ExpectValue and Matches. The event checks reread the analytics log and skip the
 * lines that `forget` counted. `forget` and `smallest` leave their settings in the Playthrough,
 * where later verbs pick them up.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/app.h"
#include "engine/draw/picture.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/world/camera.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/config/game_config.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/text/number_format.h"
#include "platform/prefs/key_value_store.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "playtest/verbs.h"

namespace playtest {
using namespace engine;

namespace {

// The limit for `until` when the script names no SECONDS.
constexpr double kLongWaitSeconds = 10;

// Compares with the words "VALUE" or "OPERATOR VALUE". Two numbers compare as numbers.
bool Matches(const std::string& actual, const Words& test) {
  // The usage texts allow one or two words here: the last is the value, and the first of two is
  // the operator. A lone word means "=".
  const std::string& wanted = test[test.Count() - 1];
  const std::string operation = test.Count() > 1 ? test[0] : "=";
  const auto left = foundation::ParseDouble(actual);
  const auto right = foundation::ParseDouble(wanted);
  // Both sides must parse, or the texts are compared: "5.0" equals "5", but "five" equals only
  // itself. Without two numbers the four order operators are false instead of an error, while
  // "has" looks at the texts even for numbers.
  const bool numbers = left && right;
  const bool equal = numbers ? *left == *right : actual == wanted;
  if (operation == "=") return equal;
  if (operation == "!=") return !equal;
  if (operation == "has") return actual.find(wanted) != std::string::npos;
  if (operation == "<") return numbers && *left < *right;
  if (operation == "<=") return numbers && *left <= *right;
  if (operation == ">") return numbers && *left > *right;
  if (operation == ">=") return numbers && *left >= *right;
  throw ScriptError(fmt::format("\"{}\" is none of = != < <= > >= has", operation));
}

// `read` answers nothing while there is no value.
void ExpectValue(Playthrough& play, const Words& words,
                 const std::function<std::optional<std::string>()>& read) {
  // Drops the word that says what is read, leaving the operator and the value.
  const Words test = words.After(1);
  play.Expect(
      [&] {
        // A missing value fails under each operator, "!=" included, so "is different" is not
        // confused with "is not there".
        const auto value = read();
        return value && Matches(*value, test);
      },
      [&] {
        // Read again, so the message quotes the value as it is when the message is made, or says
        // that there is none.
        const auto value = read();
        return value ? fmt::format("{} is \"{}\"", words[0], *value) : words[0] + " has no value";
      });
}

void ExpectText(Playthrough& play, const Words& words) {
  play.Shown(words[0]);
  ExpectValue(play, words, [&] {
    // Looked up by path on each reading, because the node that Shown found may have been hidden or
    // replaced since. Once it is gone, the reading has no value.
    const Node* node = FindShown(words[0]);
    return node ? TextOf(*node) : std::nullopt;
  });
}

void ExpectViewEdge(Playthrough& play, const Words& words) {
  ExpectValue(play, words, [&]() -> std::optional<std::string> {
    const engine::Rect view = engine::Camera::Main()->ViewRect();
    const std::pair<const char*, float> edges[] = {
        {"left", view.min.x}, {"right", view.max.x}, {"bottom", view.min.y}, {"top", view.max.y}};
    for (const auto& [name, edge] : edges) {
      // The edge goes through the "0.0" format before Matches sees it, so "=" is tested against
      // the formatted number and not against the raw float.
      if (words[0] == name) return foundation::FormatNumber(edge, "0.0");
    }
    throw ScriptError("the view has no edge " + words[0]);
  });
}

void ExpectCamera(Playthrough& play, const Words& words) {
  const bool free = words[0] == "free";
  if (!free && words[0] != "locked") throw ScriptError("the camera is free or locked");
  const auto obeys = [] {
    const foundation::CameraController* camera = foundation::CameraController::Instance();
    if (!camera) throw ScriptError("there is no campus camera");
    return camera->ObeysThePlayer();
  };
  // The message follows from the wanted state and names its opposite: when "free" is not met, the
  // camera holds still.
  play.Expect([&] { return obeys() == free; },
              [&] { return free ? "the camera holds still" : "the camera obeys the player"; });
}

void ExpectSaved(Playthrough& play, const Words& words) {
  ExpectValue(play, words, [&]() -> std::optional<std::string> {
    const auto* value = platform::Prefs().Find(words[0]);
    if (!value) return std::nullopt;
    // The store holds values of several types, and fmt turns whichever is there into text. A saved
    // 5 becomes "5", which Matches parses back, so "saved KEY < 10" compares numbers.
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
  });
}

// Looks once and does not wait, unlike `saved`: a key that is there at this moment is a failure.
void ExpectUnsaved(Playthrough& /*play*/, const Words& words) {
  if (platform::Prefs().HasKey(words[0])) throw ScriptError(words[0] + " is saved");
}

void ExpectGone(Playthrough& play, const Words& words) {
  // FindShown sees visible nodes only, so a hidden node, a destroyed one and a path that never
  // existed all count as gone.
  play.Expect([&] { return !FindShown(words[0]); }, [&] { return words[0] + " is still visible"; },
              words.NumberOr(1, Playthrough::kPatienceSeconds));
}

void ExpectCovered(Playthrough& play, const Words& words) {
  // Shown comes first so that a node that is not visible cannot pass as covered. TouchPoint finds
  // no point off the screen either, so a visible node that lies there passes too.
  if (TouchPoint(play.Shown(words[0]))) throw ScriptError(words[0] + " can be tapped");
}

void ExpectFits(Playthrough& play, const Words& words) {
  const Node& root = words.Count() > 0 ? play.Shown(words[0]) : Scenes::Root();
  std::vector<std::string> misfits;
  // The condition leaves its findings in `misfits` and the message prints them, so the message
  // depends on the condition having run before it.
  play.Expect([&] { return (misfits = FindMisfits(root, play.smallestText)).empty(); },
              [&] { return fmt::format("{}", fmt::join(misfits, "\n  ")); });
}

// The texts of the current language whose keys match `words[0]`. The other words fill their
// placeholders, and "@KEY" stands for that key's text.
std::vector<std::string> MatchingTexts(const Words& words) {
  using foundation::GameConfig;
  std::vector<std::string> values;
  for (std::size_t i = 1; i < words.Count(); ++i) {
    const std::string& word = words[i];
    // A word such as "@KEY" loses its "@" and is translated first, so the filled text is measured
    // with the words that the current language would put there.
    values.push_back(word.starts_with('@') ? GameConfig::GetTranslation(word.substr(1)) : word);
  }
  const std::regex pattern(words[0]);
  const auto translation = foundation::TextAssetHelper::Instance().translation().Parse();
  std::vector<std::string> texts;
  for (const auto& entry : translation.items()) {
    // regex_match wants the whole key: "title" picks the key "title" alone, and "title.*" each key
    // that begins so.
    if (std::regex_match(entry.key(), pattern)) {
      texts.push_back(GameConfig::GetTranslation(entry.key(), values));
    }
  }
  // Without this, an expression that matches no key would let `fitsall` succeed with nothing
  // measured.
  if (texts.empty()) throw ScriptError("no key matches " + words[0]);
  return texts;
}

// Tries the texts one after another in the real label, with no frame in between, and gathers the
// misfits of all of them before it fails, so that one run reports the whole list.
void ExpectAllFit(Playthrough& play, const Words& words) {
  auto* label = play.Shown(words[0]).Get<Label>();
  if (!label) throw ScriptError(words[0] + " is not a label");
  const std::string shown = label->Text();
  std::vector<std::string> misfits;
  // The list is complete before the first SetText, so an expression that matches no key throws
  // while the label still has its own text.
  for (const std::string& text : MatchingTexts(words.After(1))) {
    label->SetText(text);
    std::ranges::move(FindMisfits(label->node(), play.smallestText), std::back_inserter(misfits));
  }
  // Has to come before the throw, or the label would keep the last trial text for the rest of the
  // script.
  label->SetText(shown);
  if (!misfits.empty()) throw ScriptError(fmt::format("{}", fmt::join(misfits, "\n  ")));
}

// Reads the whole log anew at each call, so lines written since the last call are seen. A file
// that cannot be opened gives no lines and thus a count of zero.
std::vector<std::string> EventLines(const Playthrough& play) {
  std::ifstream file(play.game.options.folder / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// `filter` is an event's name and any number of PARAMETER=VALUE.
bool IsEvent(const std::string& line, const Words& filter) {
  // parse throws on a line that is not JSON, and at() on an event without a "name".
  const auto event = nlohmann::json::parse(line);
  if (event.at("name") != filter[0]) return false;
  for (std::size_t i = 1; i < filter.Count(); ++i) {
    // Splits at the first "=", so a value may contain more of them: "a=b=c" is the parameter "a"
    // with the value "b=c".
    const std::size_t sign = filter[i].find('=');
    if (sign == std::string::npos) throw ScriptError("write a parameter as NAME=VALUE");
    const auto found = event.at("params").find(filter[i].substr(0, sign));
    if (found == event.at("params").end()) return false;
    const std::string wanted = filter[i].substr(sign + 1);
    // A number in the log is compared as a number, so "level=3" also matches 3.0. A wanted word
    // that does not parse gives an empty optional, which differs from each number. Other values
    // have to equal the word as a JSON string.
    if (found->is_number() ? foundation::ParseDouble(wanted) != found->get<double>()
                           : *found != wanted) {
      return false;
    }
  }
  return true;
}

std::ptrdiff_t CountEvents(const Playthrough& play, const Words& filter) {
  const std::vector<std::string> lines = EventLines(play);
  // The cap keeps begin() + first inside the vector when the log is shorter than it was at
  // `forget`. With 12 lines forgotten and 15 in the log, the last 3 are searched; with 5 in the
  // log, none.
  const auto first = static_cast<std::ptrdiff_t>(std::min(play.forgottenEvents, lines.size()));
  return std::count_if(lines.begin() + first, lines.end(),
                       [&](const std::string& line) { return IsEvent(line, filter); });
}

void ExpectEvent(Playthrough& play, const Words& words) {
  play.Expect([&] { return CountEvents(play, words) > 0; }, [] { return "it was not sent"; });
}

void ExpectEventCount(Playthrough& play, const Words& words) {
  // After(1) drops the COUNT, so that the filter begins with the event's name, as IsEvent expects.
  const auto count = [&] { return static_cast<double>(CountEvents(play, words.After(1))); };
  play.Expect([&] { return count() == words.Number(0); },
              [&] { return fmt::format("it was sent {} times", count()); });
}

// Asks twice, since the wait may end with the game gone or still there. Its row is marked
// Needs::Nothing because a verb that needs the game starts it, which would undo the very exit that
// is being checked.
void ExpectExit(Playthrough& play, const Words& /*words*/) {
  if (play.game.IsRunning()) play.game.Wait(Playthrough::kPatienceSeconds);
  if (play.game.IsRunning()) throw ScriptError("the game still runs");
}

void Shot(Playthrough& /*play*/, const Words& words) {
  if (!SavePicture(words[0])) throw ScriptError("cannot write " + words[0]);
}

void Tree(Playthrough& play, const Words& words) {
  // With a node, prints only what is below it; otherwise the scene's tree and then the persistent
  // one, which have separate roots.
  if (words.Count() > 0) return PrintTree(std::cout, play.Shown(words[0]));
  PrintTree(std::cout, Scenes::Root());
  PrintTree(std::cout, Scenes::Persistent());
}

void Where(Playthrough& play, const Words& words) {
  const Vec2 point = AimAt(play.Shown(words[0]));
  // Engine points count y from the bottom, this output from the top: on a screen 960 high, y = 900
  // prints as 60.
  std::cout << std::lround(point.x) << ' ' << std::lround(ScreenSize().y - point.y) << '\n';
}

// CheckArguments takes the argument counts from the first string, so a changed usage text changes
// what scripts may write. Rows without a last field need a running game. The array lives as long
// as the program, so the span from CheckVerbs stays valid.
constexpr Verb kVerbs[] = {
    {"until NODE [SECONDS]", "wait until it is visible",
     [](Playthrough& play, const Words& words) {
       play.Shown(words[0], words.NumberOr(1, kLongWaitSeconds));
     }},
    {"gone NODE [SECONDS]", "wait until it is not visible", ExpectGone},
    {"covered NODE", "it is visible but cannot be tapped", ExpectCovered},
    {"expect NODE [OPERATOR] TEXT", "its text; the operators are = != < <= > >= has", ExpectText},
    {"saved KEY [OPERATOR] VALUE", "a saved value", ExpectSaved},
    {"view EDGE [OPERATOR] VALUE", "where the camera's left, right, top or bottom edge is",
     ExpectViewEdge},
    {"camera free|locked", "whether the campus camera obeys the player", ExpectCamera},
    {"unsaved KEY", "there is no such saved value", ExpectUnsaved},
    {"event NAME [PARAMETER=VALUE...]", "the analytics event was sent", ExpectEvent},
    {"events COUNT NAME [P=V...]", "it was sent exactly so often", ExpectEventCount},
    {"forget", "count events from here on",
     [](Playthrough& play, const Words&) { play.forgottenEvents = EventLines(play).size(); }},
    {"fits [NODE]", "texts are translated and fit; buttons are large and on screen", ExpectFits},
    {"fitsall LABEL KEYS [VALUE...]", "so would every text whose key matches the expression",
     ExpectAllFit},
    {"smallest SIZE", "from here on, a text that shrinks below it does not fit",
     [](Playthrough& play, const Words& words) {
       // Stays in force for later `fits` and `fitsall` until another `smallest` replaces it.
       play.smallestText = static_cast<float>(words.Number(0));
     },
     Needs::Nothing},
    {"exited", "the game has quit by itself", ExpectExit, Needs::Nothing},
    {"shot FILE", "save a picture of the screen", Shot},
    {"where NODE", "print its place, in pixels from the screen's upper left", Where},
    {"tree [NODE]", "print the visible nodes with their texts", Tree},
};

}  // namespace

std::span<const Verb> CheckVerbs() { return kVerbs; }

}  // namespace playtest
