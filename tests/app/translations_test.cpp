// Holds the translations against the code and the data that ask for their texts.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "campus/areas/shop_base.h"
#include "engine/text/label.h"
#include "foundation/config/text_asset_helper.h"
#include "support/game_test.h"

namespace {

using foundation::GameConfig;
using foundation::Json;
using foundation::TextAssetHelper;
using Keys = std::set<std::string>;
using testing::IsEmpty;

// The functions that take a key, and its place among their arguments.
constexpr int kAnyArgument = -1;
// Places count from 0. A multimap, because one function may take keys in several places, as
// addEntry does in 3 and 4.
const std::multimap<std::string, int> kKeyArguments = {
    {"GetTranslation", 0},
    {"Translate", kAnyArgument},
    {"Notice", kAnyArgument},
    {"Tell", kAnyArgument},
    {"ShowDialog", kAnyArgument},
    {"AddButton", 4},
    {"AddCaption", 4},
    {"AddAdButton", 3},
    {"AddRibbon", 3},
    {"AddRowButton", 3},
    {"AddSettingRow", 3},
    {"addEntry", 3},
    {"addEntry", 4},
    {"ShowOther", 0},
    {"DrawItem", 1},
    {"EndConnecting", 1},
};

// Keys that stand in tables and constants are known by their form.
const std::regex kListedKey(
    R"((setting|dialog|purchase_sandbox)_\w+|(guide_|card_des_|sign_in_double)\d+)");

// The code names these stems and adds the endings.
const std::map<std::string, std::vector<std::string>> kStems = {
    {"accteach", {"_title", "_des", "_btn_no", "_btn_yes"}},
    {"student", {"_title", "_des", "_btn_no", "_btn_yes"}},
    {"social_sign_in", {"_title", "_desc", "_hint", "_btn"}},
    {"social_invite", {"_title", "_desc", "_hint", "_btn"}},
    {"setting_sync_save", {"", "_des"}},
    {"setting_sync_load", {"", "_des"}},
    {"small_bank", {"_des1", "_des2"}},
    {"big_bank", {"_des1", "_des2"}},
};

// What a language may have in common with English.
const Keys kSharedWithEnglish = {"OK",        "MAX",    "{0} / min", " (max)",
                                 "Level {0}", "Boosts", "Community"};

// A call whose closing bracket has not been reached yet. The scanner keeps these on a stack, so a
// literal is judged by the innermost call around it.
struct OpenCall {
  std::string function;
  int argument = 0;
  int innerBrackets = 0;

  // A function that is not in the table gives an empty range, so its literals are not taken as
  // keys on this ground.
  bool TakesKey() const {
    const auto [first, last] = kKeyArguments.equal_range(function);
    return std::any_of(first, last, [this](const auto& entry) {
      return entry.second == kAnyArgument || entry.second == argument;
    });
  }
};

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

// Splits the source into rough tokens and follows the open calls, without parsing C++. A literal
// counts as a key if it is a known stem, is assigned to titleKey, stands where the call around it
// takes a key, or has a listed form.
void AddKeysOfSource(const std::filesystem::path& file, Keys& keys) {
  // The order of the alternatives matters. Comments and literals are matched whole before single
  // characters, so brackets, commas and quotes inside them do not disturb the count of arguments.
  static const std::regex kToken(R"(//.*|'(\\.|[^'\\])'|"(\\.|[^"\\\n])*"|\w+\(?|\S)");
  static const std::regex kKeyLiteral(R"("[a-z]\w*[a-z0-9]")");
  std::ostringstream source;
  source << std::ifstream(file).rdbuf();
  const std::vector<std::string> tokens = Matches(source.str(), kToken);

  // The first entry stands for code outside any call. It is never popped, so calls.back() stays
  // valid even after a stray closing bracket.
  std::vector<OpenCall> calls(1);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    // Fetched anew for each token, since push_back below may move the entries. Do not use it after
    // that push.
    OpenCall& call = calls.back();
    if (token.starts_with("//")) continue;
    if (token.ends_with('(')) {
      // A bracket with no word directly before it, as in a cast or after a space, opens an entry
      // with an empty name. Its closing bracket then pops the right entry.
      calls.push_back({token.substr(0, token.size() - 1)});
    } else if (token == ")") {
      if (calls.size() > 1) calls.pop_back();
    } else if (token == "{" || token == "}") {
      call.innerBrackets += token == "{" ? 1 : -1;
    } else if (token == ",") {
      // Commas inside braces do not separate arguments: in F({a, b}, "some_key") the key is
      // argument 1, not 2.
      if (call.innerBrackets == 0) ++call.argument;
    } else if (token.starts_with('"') && std::regex_match(token, kKeyLiteral)) {
      const std::string text = token.substr(1, token.size() - 2);
      const bool assigned = i >= 2 && tokens[i - 1] == "=" && tokens[i - 2] == "titleKey";
      // Stems come before the other rules, because setting_sync_save also matches kListedKey and
      // would otherwise lose its _des key. The bare stem is added only where an empty ending is
      // listed.
      if (const auto stem = kStems.find(text); stem != kStems.end()) {
        for (const std::string& ending : stem->second) keys.insert(text + ending);
      } else if (assigned || call.TakesKey() || std::regex_match(text, kListedKey)) {
        keys.insert(text);
      }
    }
  }
}

// Goes through objects and arrays to any depth and takes the strings held under the given names.
// Empty strings ask for no text and are skipped.
void AddKeysOfMembers(const Json& value, const Keys& members, Keys& keys) {
  if (!value.is_structured()) return;
  for (const auto& [name, member] : value.items()) {
    if (member.is_string() && members.contains(name) && member != "") {
      keys.insert(member.get<std::string>());
    }
    AddKeysOfMembers(member, members, keys);
  }
}

void AddKeysOfGameData(const Json& data, Keys& keys) {
  AddKeysOfMembers(data.at("quests"), {"description", "description2"}, keys);
  AddKeysOfMembers(data.at("researches"), {"name", "des"}, keys);
  // Cities count from 1, and the two forms differ in their underscore: city_1 but city1_des.
  for (size_t city = 1; city <= data.at("evolutions").size(); ++city) {
    keys.insert({fmt::format("city_{}", city), fmt::format("city{}_des", city)});
  }
}

void AddKeysOfClassrooms(Keys& keys) {
  int room = 0;
  // The room number is raised by the first key and reused by the rest, so room 1 gives
  // lesson_scence_name_1, lesson_1_name and lesson_1_lv_1_name. It follows the order of ShopList.
  for (const campus::ShopBase* classroom : campus::ShopBase::ShopList()) {
    keys.insert(fmt::format("lesson_scence_name_{}", ++room));
    for (const char* part : {"name", "des"}) {
      keys.insert(fmt::format("lesson_{}_{}", room, part));
      for (int lesson = 1; lesson <= classroom->GetLessonNum(); ++lesson) {
        keys.insert(fmt::format("lesson_{}_lv_{}_{}", room, lesson, part));
      }
    }
  }
}

Keys KeysAskedFor() {
  Keys keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PELLMOOR_SOURCES)) {
    if (entry.is_regular_file()) AddKeysOfSource(entry.path(), keys);
  }
  const TextAssetHelper& documents = TextAssetHelper::Instance();
  // Both variants count, so a text that just one of them asks for is still required.
  for (const auto& variant : {documents.game_data0, documents.game_data1}) {
    AddKeysOfGameData(variant.Parse().at("gameData"), keys);
  }
  for (const auto& catalogue : {documents.shop_data, documents.card_data}) {
    AddKeysOfMembers(catalogue.Parse(), {"name_key", "desc_key"}, keys);
  }
  AddKeysOfClassrooms(keys);
  return keys;
}

Keys KeysOf(const Json& translation) {
  Keys keys;
  for (const auto& [key, text] : translation.items()) keys.insert(key);
  return keys;
}

// Takes the first set by value, so the caller's set stays whole and can be compared in the other
// direction too.
Keys Without(Keys keys, const Keys& others) {
  std::erase_if(keys, [&](const std::string& key) { return others.contains(key); });
  return keys;
}

// Placeholders, tags and stray brackets, in an order that does not depend on the sentence.
std::vector<std::string> MarkupOf(const std::string& text) {
  // Whole placeholders and tags are tried before single brackets, so "{0}" is one item while a
  // broken "{0" leaves a lone "{" that will not match the original. Repeats are kept, so a
  // placeholder used twice must appear twice.
  static const std::regex kMarkup(R"(\{\d+\}|<[^<>]*>|[{}<>])");
  std::vector<std::string> markup = Matches(text, kMarkup);
  std::ranges::sort(markup);
  return markup;
}

using TranslationsTest = support::GameTest;

// Compares the keys in both directions for each language, so neither a missing text nor a leftover
// one goes unnoticed. The game is started first because KeysAskedFor reads the live classrooms as
// well as files.
TEST_F(TranslationsTest, EveryLanguageHasExactlyTheTextsThatTheGameAsksFor) {
  game.Start();
  const Keys asked = KeysAskedFor();
  const auto& languages = TextAssetHelper::Instance().LangConfigs;
  ASSERT_EQ(std::ssize(languages), GameConfig::kLanguageCount);
  const Json english = foundation::TextAsset{"translations/English.json"}.Parse();

  for (const auto& language : languages) {
    SCOPED_TRACE(language.langText.file);
    const Json texts = language.langText.Parse();
    EXPECT_THAT(Without(asked, KeysOf(texts)), IsEmpty()) << "These texts are missing.";
    EXPECT_THAT(Without(KeysOf(texts), asked), IsEmpty())
        << "Nothing asks for these, or it does so in a way that this test has yet to be told.";
    EXPECT_TRUE(engine::CanDrawText(language.localName));

    for (const auto& [key, value] : texts.items()) {
      const auto text = value.get<std::string>();
      // A key that English lacks gives an empty original here instead of throwing, so the
      // remaining texts are still checked.
      const std::string original = english.value(key, "");
      EXPECT_NE(text, "") << key;
      EXPECT_TRUE(engine::CanDrawText(text)) << key << ": " << text;
      EXPECT_EQ(MarkupOf(text), MarkupOf(original)) << key;
      // The exception goes by the text and not by its key, so a shared word such as "OK" may stand
      // unchanged under any key.
      if (language.langId != GameConfig::LangEnum::English && !kSharedWithEnglish.contains(text)) {
        EXPECT_NE(text, original) << key << " is still in English.";
      }
    }
  }
}

}  // namespace
