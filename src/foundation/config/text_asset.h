// One document of the game's data folder.
#pragma once

#include <optional>
#include <string>

#include "foundation/json.h"

namespace foundation {

struct TextAsset {
  // Such as "translations/English.json".
  std::string file;
  // Read in place of the file; tools and tests set it.
  std::optional<std::string> replacement = {};

  bool Exists() const;
  // These two throw a ConfigError: the file is missing, or does not hold one JSON object.
  std::string Text() const;
  Json Parse() const;
};

}  // namespace foundation
