/*
 * Pairs a pointer into a parsed document with the path walked to reach it, so a failed check can
 * name the place. Going down to a member or element makes a new value with a longer path. The
 * numeric reads are layered: int goes through std::int64_t, which like float goes through double,
 * where the kind is checked.
 */
#include "foundation/config/config_value.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace foundation {

ConfigError::ConfigError(std::string_view file, std::string_view problem)
    : FatalError(fmt::format("{}: {}", file, problem)) {}

// On anything but an object find gives end(), so this is false and Get falls back.
bool ConfigValue::Has(std::string_view member) const {
  const auto found = json_->find(member);
  return found != json_->end() && !found->is_null();
}

ConfigValue ConfigValue::operator[](std::string_view member) const {
  if (!json_->is_object()) Fail("must be an object");
  const auto found = json_->find(member);
  // There is no child to view, so the parent's JSON stands in and the new value serves just to
  // carry the path into the message.
  if (found == json_->end()) Below(*json_, PathOf(member)).Fail("is missing");
  return Below(*found, PathOf(member));
}

std::vector<ConfigValue> ConfigValue::Items() const {
  if (!json_->is_array()) Fail("must be a list");
  std::vector<ConfigValue> items;
  for (const Json& item : *json_) {
    // The size before the push is the element's index, so the first one under "rooms" becomes
    // "rooms[0]".
    items.push_back(Below(item, fmt::format("{}[{}]", path_, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, ConfigValue>> ConfigValue::Members() const {
  if (!json_->is_object()) Fail("must be an object");
  std::vector<std::pair<std::string, ConfigValue>> members;
  for (const auto& [name, value] : json_->items()) {
    members.emplace_back(name, Below(value, PathOf(name)));
  }
  return members;
}

void ConfigValue::Fail(std::string_view problem) const {
  throw ConfigError(file_, fmt::format("{} {}", path_.empty() ? "the document" : path_, problem));
}

ConfigValue ConfigValue::Below(const Json& json, std::string path) const {
  ConfigValue value(file_, json);
  value.path_ = std::move(path);
  return value;
}

std::string ConfigValue::PathOf(std::string_view member) const {
  return fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", member);
}

void ConfigValue::Read(bool& value) const {
  if (!json_->is_boolean()) Fail("must be true or false");
  value = json_->get<bool>();
}

void ConfigValue::Read(int& value) const {
  const auto wide = As<std::int64_t>();
  if (!std::in_range<int>(wide)) Fail("is too large");
  value = static_cast<int>(wide);
}

void ConfigValue::Read(std::int64_t& value) const {
  const auto number = As<double>();
  if (number != std::trunc(number)) Fail("must be a whole number");
  // The limit rounds up to 2^63 as a double, hence >=, as 2^63 itself does not fit.
  if (std::abs(number) >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
    Fail("is too large");
  }
  // Read afresh from the JSON, because a double loses digits of whole numbers beyond 2^53.
  value = json_->get<std::int64_t>();
}

void ConfigValue::Read(float& value) const { value = static_cast<float>(As<double>()); }

void ConfigValue::Read(double& value) const {
  if (!json_->is_number()) Fail("must be a number");
  value = json_->get<double>();
}

void ConfigValue::Read(std::string& value) const {
  if (!json_->is_string()) Fail("must be a text");
  value = json_->get<std::string>();
}

}  // namespace foundation
