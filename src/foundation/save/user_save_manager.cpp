/*
 * Passes each write on to the key-value store after noting its name. Register keeps one set of
 * names per type and raises a flag for each name that is neither noted yet nor built into the
 * cloud save. The sets and the flag share one process-wide NewKeys.
 */
#include "foundation/save/user_save_manager.h"

#include "engine/core/state.h"
#include "foundation/ports.h"
#include "platform/prefs/key_value_store.h"

namespace foundation {
namespace {

struct NewKeys {
  UserSaveManager::Keys ints;
  UserSaveManager::Keys floats;
  UserSaveManager::Keys strings;
  bool hasNewKey = false;
};

NewKeys& Data() { return engine::State<NewKeys>(); }

void Register(UserSaveManager::Keys& keys, SavedType type, std::string_view key) {
  // The set is asked first, so the cloud port is only reached for names not yet noted. Writing a
  // noted name again leaves the flag as it is, even after SetHasNewKey(false).
  if (keys.contains(key) || engine::Use<CloudKeysPort>().IsBuiltIn(type, key)) return;
  keys.emplace(key);
  Data().hasNewKey = true;
}

}  // namespace

void UserSaveManager::SetInt(std::string_view key, int value) {
  Register(Data().ints, SavedType::Int, key);
  platform::Prefs().SetInt(key, value);
}

void UserSaveManager::SetFloat(std::string_view key, float value) {
  Register(Data().floats, SavedType::Float, key);
  platform::Prefs().SetFloat(key, value);
}

void UserSaveManager::SetString(std::string_view key, std::string_view value) {
  Register(Data().strings, SavedType::String, key);
  platform::Prefs().SetString(key, value);
}

const UserSaveManager::Keys& UserSaveManager::KeyInt() { return Data().ints; }

const UserSaveManager::Keys& UserSaveManager::KeyFloat() { return Data().floats; }

const UserSaveManager::Keys& UserSaveManager::KeyString() { return Data().strings; }

bool UserSaveManager::hasNewKey() { return Data().hasNewKey; }

void UserSaveManager::SetHasNewKey(bool value) { Data().hasNewKey = value; }

}  // namespace foundation
