/*
 * Supplies a document's text from the replacement or the data folder and parses it, turning read
 * and parse failures into a ConfigError that names the file.
 */
#include "foundation/config/text_asset.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app.h"
#include "foundation/config/config_value.h"

namespace foundation {
namespace {

std::filesystem::path PathOf(const std::string& file) {
  return engine::App::Current().AssetFolder() / "data" / file;
}

}  // namespace

// Even an empty replacement counts as existing.
bool TextAsset::Exists() const { return replacement || std::filesystem::exists(PathOf(file)); }

std::string TextAsset::Text() const {
  if (replacement) return *replacement;
  std::ifstream in(PathOf(file), std::ios::binary);
  if (!in) throw ConfigError(file, "the file is missing or cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Json TextAsset::Parse() const {
  try {
    Json document = Json::parse(Text());
    // Not a Json::exception, so it passes the catch below with its own message.
    if (!document.is_object()) throw ConfigError(file, "the document must be an object");
    return document;
  } catch (const Json::exception& error) {
    throw ConfigError(file, error.what());
  }
}

}  // namespace foundation
