/*
 * Builds the list of offered languages once and picks from it the entry whose document GameConfig
 * loads. The pick depends on GameConfig::CurLang, which may itself save a first choice.
 */
#include "foundation/config/text_asset_helper.h"

#include "engine/core/state.h"

namespace foundation {
namespace {

using Lang = GameConfig::LangEnum;

// The enumerator's name gives the path, so French reads "translations/French.json".
TextAssetHelper::LangConfig Offer(Lang language, const char* localName, const char* locale) {
  return {language,
          localName,
          locale,
          {"translations/" + GameConfig::GetLanguageName(language) + ".json"}};
}

}  // namespace

// The order is independent of LangEnum, but the first entry is the fallback of langConfig, so
// moving English changes it.
TextAssetHelper::TextAssetHelper()
    : LangConfigs{
          Offer(Lang::English, "English", "en"),
          Offer(Lang::French, "Français", "fr"),
          Offer(Lang::Spanish, "Español", "es"),
          Offer(Lang::German, "Deutsch", "de"),
          Offer(Lang::Italian, "Italiano", "it"),
          Offer(Lang::Portuguese, "Português", "pt"),
          Offer(Lang::Russian, "Русский", "ru"),
          Offer(Lang::Indonesia, "Bahasa Indonesia", "id"),
          Offer(Lang::Vietnamese, "Tiếng Việt", "vi"),
          Offer(Lang::Thai, "ไทย", "th"),
          Offer(Lang::Japanese, "日本語", "ja"),
          Offer(Lang::Korean, "한국어", "ko"),
          Offer(Lang::SimplifiedChinese, "简体中文", "zh-Hans"),
          Offer(Lang::TraditionalChinese, "繁體中文", "zh-Hant"),
      } {}

TextAssetHelper& TextAssetHelper::Instance() { return engine::State<TextAssetHelper>(); }

const TextAssetHelper::LangConfig& TextAssetHelper::langConfig() const {
  // The list is public and can be emptied, and front() on an empty vector is undefined.
  if (LangConfigs.empty()) throw ConfigError("translations", "no language is offered");
  const Lang chosen = GameConfig::CurLang();
  for (const LangConfig& config : LangConfigs) {
    // Falling back leaves the saved choice untouched.
    if (config.langId == chosen && config.langText.Exists()) return config;
  }
  return LangConfigs.front();
}

}  // namespace foundation
