// The way to the configuration documents, the translations and the chosen language. The loader
// calls init once; the getters call it themselves when a scene runs without the loader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/config_value.h"
#include "foundation/json.h"

namespace foundation {

class GameConfig {
 public:
  // The values are saved.
  enum class LangEnum {
    English,
    French,
    Spanish,
    German,
    Russian,
    Portuguese,
    Japanese,
    Korean,
    Thai,
    Indonesia,
    Vietnamese,
    TraditionalChinese,
    SimplifiedChinese,
    Italian,
  };
  static constexpr int kLanguageCount = 14;

  static constexpr char GAME_DATA_FIRE_NAME[] = "game-data.json";
  static constexpr char MSC_DATA_FIRE_NAME[] = "msc-data.json";
  static constexpr char TRANS_FIRE_NAME[] = "translation.json";

  // Loads every document and creates the campus areas, once. Throws a ConfigError.
  static void init();
  static bool has_load_config();

  // The variant of the game data that was selected when the configuration loaded.
  static const Json& GetGameDataJsonObject();
  // The variant that the remote settings select now. It loads nothing.
  static const Json& CheckAndGetGameDataJsonObject();
  // The member "gameData" of a variant, by default of the one selected at load.
  static ConfigValue GameData();
  static ConfigValue GameData(const Json& variant);

  static const Json& storeConfigJObject();
  static const Json& cardConfigJObject();

  static const Json& GetMscDataJsonObject();
  // T is bool, int, double or std::string. A setting that is missing or of another kind is logged
  // and reads as T's zero.
  template <class T>
  static T GetMscConfigValue(std::string_view key);

  // "MissTrans " and the key when there is no such text or the arguments do not fill it.
  static std::string GetTranslation(std::string_view key,
                                    const std::vector<std::string>& args = {});
  static void LoadTranslation();
  // Reads the saved language again, and its translations when it is another.
  static void ReloadSavedLanguage();

  // The first read on a device takes the device's language and saves it as the choice.
  static LangEnum CurLang();
  // Follow it with LoadTranslation.
  static void SetCurLang(LangEnum language);
  static LangEnum GetUserSystemLang();
  // The enumerator's name; empty for any other value.
  static std::string GetLanguageName(LangEnum language);

  // Whether a debug button that adds money or cards is shown.
  static bool hasAddMoneyButton();
  static void SetHasAddMoneyButton(bool shown);

 private:
  static void LoadConfig();
  static void LoadGameConfig();
  static void LoadMscConfig();
  static void LoadIAPShop();
};

}  // namespace foundation
