/*
 * Keeps the parsed documents, the translations and the language in one shared record. The document
 * getters pass through Loaded, which runs init on first use, while GetTranslation and
 * CheckAndGetGameDataJsonObject take the record as it stands. The language comes from memory, then
 * from the save, then from the device, and it decides which translation document is read.
 */
#include "foundation/config/game_config.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/text/label.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/ports.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/text/placeholders.h"
#include "platform/device/device.h"

namespace foundation {
namespace {

using namespace engine;

constexpr char kLanguageKey[] = "CurLang";
// Outside LangEnum, whose values start at 0, so it can mean both "not read yet" and "nothing
// saved".
constexpr int kNoLanguage = -1;

// Indexed by LangEnum, so the order must match the enumerators. The names also form the file names
// of the translation documents.
constexpr std::array<const char*, GameConfig::kLanguageCount> kLanguageNames = {
    "English",           "French", "Spanish", "German",    "Russian",    "Portuguese",
    "Japanese",          "Korean", "Thai",    "Indonesia", "Vietnamese", "TraditionalChinese",
    "SimplifiedChinese", "Italian"};

struct Documents {
  Json gameDataJsonObject0;
  Json gameDataJsonObject1;
  // Points at one of the two documents above and is set at load, so a later change of the remote
  // setting does not switch the variant in use.
  const Json* gameDataJsonObject_default = nullptr;
  std::optional<Json> mscDataJsonObject;
  Json storeConfigJObject;
  Json cardConfigJObject;
  // Not left as JSON, which would be searched from its start for every text.
  std::map<std::string, std::string, std::less<>> translations;
  int curLang = kNoLanguage;
  bool has_load_config = false;
  bool hasAddMoneyButton = false;
};

Documents& Data() { return State<Documents>(); }

Documents& Loaded() {
  GameConfig::init();
  return Data();
}

}  // namespace

void GameConfig::init() {
  if (has_load_config()) return;
  // The flag is set by the time the areas are created, so a getter called from there finds init
  // done and does not load again.
  LoadConfig();
  Use<AreasPort>().CreateAreas();
}

bool GameConfig::has_load_config() { return Data().has_load_config; }

void GameConfig::LoadConfig() {
  LoadGameConfig();
  LoadMscConfig();
  LoadTranslation();
  LoadIAPShop();
  // Set after the loads, so if one of them throws, the next init starts over.
  Data().has_load_config = true;
  Data().hasAddMoneyButton = false;
}

void GameConfig::LoadGameConfig() {
  Data().gameDataJsonObject0 = TextAssetHelper::Instance().game_data0.Parse();
  Data().gameDataJsonObject1 = TextAssetHelper::Instance().game_data1.Parse();
  // GetGameDataJsonObject would not do here: it runs init, which would come back to this method
  // without end while the flag is still false.
  Data().gameDataJsonObject_default = &CheckAndGetGameDataJsonObject();
}

void GameConfig::LoadMscConfig() {
  // A second load keeps the document already parsed, unlike the game data and shop documents,
  // which are read again.
  if (Data().mscDataJsonObject) return;
  Data().mscDataJsonObject = TextAssetHelper::Instance().msc_data.Parse();
}

void GameConfig::LoadIAPShop() {
  Data().storeConfigJObject = TextAssetHelper::Instance().shop_data.Parse();
  Data().cardConfigJObject = TextAssetHelper::Instance().card_data.Parse();
}

const Json& GameConfig::GetGameDataJsonObject() { return *Loaded().gameDataJsonObject_default; }

const Json& GameConfig::CheckAndGetGameDataJsonObject() {
  // An index of 1 picks the second document, and any other value the first.
  const bool second = Use<RemoteSettingsPort>().GetLongValue("game_data_index") == 1;
  return second ? Data().gameDataJsonObject1 : Data().gameDataJsonObject0;
}

ConfigValue GameConfig::GameData() { return GameData(GetGameDataJsonObject()); }

ConfigValue GameConfig::GameData(const Json& variant) {
  const TextAssetHelper& assets = TextAssetHelper::Instance();
  // Compares addresses, not contents, so pass the reference the getters return: a copy of the
  // second variant would be reported under the first one's file name. The choice affects just the
  // name in error messages.
  const bool second = &variant == &Data().gameDataJsonObject1;
  return ConfigValue((second ? assets.game_data1 : assets.game_data0).file, variant)["gameData"];
}

const Json& GameConfig::storeConfigJObject() { return Loaded().storeConfigJObject; }

const Json& GameConfig::cardConfigJObject() { return Loaded().cardConfigJObject; }

const Json& GameConfig::GetMscDataJsonObject() { return *Loaded().mscDataJsonObject; }

template <class T>
T GameConfig::GetMscConfigValue(std::string_view key) {
  // Stays outside the try below, so a document that fails to load still throws; a bad setting is
  // merely logged.
  const Json& document = GetMscDataJsonObject();
  // Some switches are asked every frame, and a ConfigValue allocates the path it would complain of.
  if constexpr (std::is_same_v<T, bool>) {
    const auto found = document.find(key);
    // A missing or non-boolean setting falls through to the slower path, which logs it.
    if (found != document.end() && found->is_boolean()) return found->get<bool>();
  }
  const ConfigValue settings(MSC_DATA_FIRE_NAME, document);
  try {
    return settings[key].As<T>();
  } catch (const ConfigError&) {
    Log::Error("Error in GetMscConfigValue");
    return {};
  }
}

// The template's body is in this file, so a further type needs its own line here or callers will
// not link.
template bool GameConfig::GetMscConfigValue(std::string_view);
template int GameConfig::GetMscConfigValue(std::string_view);
template double GameConfig::GetMscConfigValue(std::string_view);
template std::string GameConfig::GetMscConfigValue(std::string_view);

std::string GameConfig::GetTranslation(std::string_view key, const std::vector<std::string>& args) {
  const auto& translations = Data().translations;
  if (const auto format = translations.find(key); format != translations.end()) {
    // A text whose placeholders cannot be filled ends in the same "MissTrans" result as a missing
    // key.
    if (auto text = FillPlaceholders(format->second, args)) return *std::move(text);
  }
  return "MissTrans " + std::string(key);
}

void GameConfig::LoadTranslation() {
  const auto& language = TextAssetHelper::Instance().langConfig();
  // Parsed before the old texts are cleared, so a document that throws leaves them in place.
  const Json document = language.langText.Parse();
  Data().translations.clear();
  for (const auto& [key, text] : document.items()) {
    // Members that are not texts are skipped and later read as missing.
    if (text.is_string()) Data().translations.emplace(key, text.get<std::string>());
  }
  SetTextLocale(language.locale);
}

GameConfig::LangEnum GameConfig::CurLang() {
  // A reference to the stored field: SetCurLang below writes that same field, so the return sees
  // the new value without reading it again.
  int& language = Data().curLang;
  if (language == kNoLanguage) language = ReadSavedInt(kLanguageKey, kNoLanguage);
  if (language == kNoLanguage) SetCurLang(GetUserSystemLang());
  return static_cast<LangEnum>(language);
}

void GameConfig::ReloadSavedLanguage() {
  const LangEnum shown = CurLang();
  // Forgetting the value makes the next CurLang go back to the save. If nothing is saved there, it
  // picks the device's language and saves that.
  Data().curLang = kNoLanguage;
  if (CurLang() != shown) LoadTranslation();
}

void GameConfig::SetCurLang(LangEnum language) {
  Data().curLang = static_cast<int>(language);
  UserSaveManager::SetInt(kLanguageKey, Data().curLang);
}

GameConfig::LangEnum GameConfig::GetUserSystemLang() {
  using Device = platform::DeviceLanguage;
  // Chinese without a stated script counts as simplified. A device language that is not listed
  // ends up as English.
  static constexpr std::pair<Device, LangEnum> kSpoken[] = {
      {Device::Chinese, LangEnum::SimplifiedChinese},
      {Device::ChineseSimplified, LangEnum::SimplifiedChinese},
      {Device::ChineseTraditional, LangEnum::TraditionalChinese},
      {Device::French, LangEnum::French},
      {Device::German, LangEnum::German},
      {Device::Indonesian, LangEnum::Indonesia},
      {Device::Italian, LangEnum::Italian},
      {Device::Japanese, LangEnum::Japanese},
      {Device::Korean, LangEnum::Korean},
      {Device::Portuguese, LangEnum::Portuguese},
      {Device::Russian, LangEnum::Russian},
      {Device::Spanish, LangEnum::Spanish},
      {Device::Thai, LangEnum::Thai},
      {Device::Vietnamese, LangEnum::Vietnamese},
  };
  for (const auto& [device, language] : kSpoken) {
    if (device == platform::ThisDevice().Language()) return language;
  }
  return LangEnum::English;
}

std::string GameConfig::GetLanguageName(LangEnum language) {
  const int index = static_cast<int>(language);
  // Values 0 to 13 find a name; -1 or 14 gives an empty text instead of reading past the table.
  return index >= 0 && index < kLanguageCount ? kLanguageNames[index] : "";
}

bool GameConfig::hasAddMoneyButton() { return Data().hasAddMoneyButton; }

void GameConfig::SetHasAddMoneyButton(bool shown) { Data().hasAddMoneyButton = shown; }

}  // namespace foundation
