// The one way to write a saved value. It notes every new key name, so that the cloud save carries
// it too. Nothing here flushes. Reading goes through saved_value.h.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace foundation {

class UserSaveManager {
 public:
  using Keys = std::set<std::string, std::less<>>;

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // The names written in this run that the cloud save does not have built in.
  static const Keys& KeyInt();
  static const Keys& KeyFloat();
  static const Keys& KeyString();

  // Set by each new name; the cloud save clears it when it has merged them.
  static bool hasNewKey();
  static void SetHasNewKey(bool value);
};

}  // namespace foundation
