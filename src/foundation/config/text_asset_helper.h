// Knows which documents the game is shipped with and which languages it offers. GameConfig reads
// them; the settings screen lists the languages.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/config/game_config.h"
#include "foundation/config/text_asset.h"

namespace foundation {

class TextAssetHelper : public engine::Object {
 public:
  struct LangConfig {
    GameConfig::LangEnum langId;
    // The language's name for itself.
    std::string localName;
    // The language tag by which its text is shaped and broken into lines.
    std::string locale;
    TextAsset langText;
  };

  TextAssetHelper();
  static TextAssetHelper& Instance();

  // The entry of the chosen language, or the first when it has no entry or no document.
  const LangConfig& langConfig() const;
  const TextAsset& translation() const { return langConfig().langText; }
  const std::string& localLangName() const { return langConfig().localName; }

  TextAsset game_data0{GameConfig::GAME_DATA_FIRE_NAME};
  TextAsset game_data1{"game-data-1.json"};
  TextAsset msc_data{GameConfig::MSC_DATA_FIRE_NAME};
  TextAsset shop_data{"shop-data.json"};
  TextAsset card_data{"card-data.json"};
  std::vector<LangConfig> LangConfigs;
};

}  // namespace foundation
