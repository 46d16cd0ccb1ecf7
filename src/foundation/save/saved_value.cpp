/*
 * Reads values from the key-value store and turns damage into absence. Each public reader goes
 * down to ReadTyped, which checks the stored type; the number readers then parse the text or check
 * the range, and the JSON readers parse it. A failed check at any level ends in SetAsideDamaged,
 * which deletes the key, so the next read finds nothing and gives the fallback without another log
 * entry.
 */
#include "foundation/save/saved_value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/core/log.h"
#include "foundation/text/number_format.h"
#include "platform/prefs/key_value_store.h"

namespace foundation {
namespace {

using platform::Prefs;

template <class T>
T ReadTyped(std::string_view key, T fallback) {
  const auto* value = Prefs().Find(key);
  if (!value) return fallback;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  SetAsideDamaged(key, "it is of another type");
  return fallback;
}

template <class Number>
Number ReadNumberText(std::string_view key, Number fallback,
                      std::optional<Number> (*parse)(std::string_view)) {
  const std::string text = ReadSavedString(key);
  if (text.empty()) return fallback;
  const std::optional<Number> number = parse(text);
  if (!number) SetAsideDamaged(key, "it is not a number");
  return number.value_or(fallback);
}

// No count or time stamp of the game comes near these, and past them a sum could overflow.
constexpr int kLargestInt = 1'000'000'000;
constexpr std::int64_t kLargestInt64 = 1'000'000'000'000'000;

// The limits themselves are allowed. A saved int of 2,000,000,000 is above kLargestInt, so it is
// set aside and the fallback is returned.
template <class Number>
Number WithinReason(std::string_view key, Number number, Number largest, Number fallback) {
  if (number >= -largest && number <= largest) return number;
  SetAsideDamaged(key, "it is out of range");
  return fallback;
}

}  // namespace

int ReadSavedInt(std::string_view key, int fallback) {
  return WithinReason(key, ReadTyped(key, fallback), kLargestInt, fallback);
}

std::string ReadSavedString(std::string_view key) { return ReadTyped<std::string>(key, {}); }

double ReadSavedDouble(std::string_view key, double fallback) {
  return ReadNumberText(key, fallback, ParseDouble);
}

std::int64_t ReadSavedInt64(std::string_view key, std::int64_t fallback) {
  return WithinReason(key, ReadNumberText(key, fallback, ParseInt64), kLargestInt64, fallback);
}

bool ReadSavedJson(std::string_view key, const std::function<void(const Json&)>& read) {
  const std::string text = ReadSavedString(key);
  if (text.empty()) return false;
  try {
    // Exceptions from the parser and from `read` land in the same catch, so a reader rejects a
    // value simply by throwing.
    read(Json::parse(text));
    return true;
  } catch (const std::exception& error) {
    SetAsideDamaged(key, error.what());
    return false;
  }
}

Json ReadSavedObject(std::string_view key) {
  Json object = Json::object();
  ReadSavedJson(key, [&object](const Json& saved) {
    // Thrown before the assignment, so `object` is still empty when ReadSavedJson catches it.
    if (!saved.is_object()) throw std::runtime_error("it is not a JSON object");
    object = saved;
  });
  return object;
}

void SetAsideDamaged(std::string_view key, std::string_view reason) {
  const auto* value = Prefs().Find(key);
  if (!value) return;
  // Copied as text before the store is changed, since `value` points to what the store holds. A
  // later damage to the same key replaces this copy.
  const std::string text = std::visit([](const auto& v) { return fmt::format("{}", v); }, *value);
  const std::string sideKey = fmt::format("{}{}", key, kDamagedKeySuffix);
  engine::Log::Error("The saved value \"{}\" is damaged ({}); it is kept as \"{}\"", key, reason,
                     sideKey);
  // Past the write path: the cloud copy has no use for it.
  Prefs().SetString(sideKey, text);
  Prefs().DeleteKey(key);
}

}  // namespace foundation
