/*
 * Keeps three lists of key names, one for each value type, and uses them to collect the saved
 * values for an upload. LoadSaveData replaces the lists, so it has to run before names are added.
 * updateSaveKeyData and Register extend them through Add, which marks them as changed, and
 * SaveKeyData writes the file only when they are marked. GetSaveKeyValue merges nothing itself, so
 * new names must have been taken over before it is called.
 */
#include "services/cloud_save/save_key_registry.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "foundation/save/user_save_manager.h"
#include "platform/files/player_folder.h"
#include "platform/nrbf/nrbf.h"
#include "platform/prefs/key_value_store.h"

namespace services {

using engine::Log;
using foundation::UserSaveManager;

namespace {

constexpr char kCityKey[] = "HasUnlockCityNum";

SaveKeyList MakeBuiltInKeys() {
  constexpr int kResearchKeys = 25;
  constexpr int kClassroomKeys = 12;
  // clang-format off
  SaveKeyList keys{
      .intKey = {"BGM_setting", "CurLang", "HasGetCurrentQuestAward", kCityKey, "HasWatchADNum",
                 "NewUserAddMoney_IsGivenStatus", "SFX_setting", "Step1_IsFinishStatus",
                 "Step2_IsFinishStatus", "Step3_IsFinishStatus", "Step4_IsFinishStatus",
                 "StepStore_IsFinishStatus", "TeachStudentNum", "TruckCollectedNum",
                 "_hasShowLessonCardGroupMaxIndex", "hasEverLongPress", "hasFinishQuestNum",
                 "hasWatchBusADNum", "hasWatchCheckoutsADNum", "hasWatchDoubleADNum",
                 "hasWatchOfflineADNum", "hasWatchShopsADNum", "hasWatchVipADNum", "session_id",
                 "showErrors", "showLogs", "showWarns", "NrOfSessions", "NrOfEvents", "FirstShow"},
      .floatKey = {"TimeSinceStart"},
      .stringKey = {"TimeSinceOpen", "BeginWatchADTimeStamp", "Diamond", "Money", "UserData",
                    "analytics_leave_game_time_stamp_", "lastUnlockPlayTime", "lastUnlockTimeStamp",
                    "playerHasExitMiniSec", "player_leave_game_time_stamp",
                    "test_player_leave_game_time_stamp", "total_play_time"}};
  // clang-format on
  for (int i = 0; i < kResearchKeys; ++i) {
    // Yields DiamondUpgradeConfigLevel0 to DiamondUpgradeConfigLevel24.
    keys.intKey.push_back(fmt::format("DiamondUpgradeConfigLevel{}", i));
  }
  for (int i = 0; i < kClassroomKeys; ++i) {
    // Yields lesson0RoomStatus to lesson11RoomStatus; these are stored as text, unlike the levels
    // above.
    keys.stringKey.push_back(fmt::format("lesson{}RoomStatus", i));
  }
  keys.stringKey.insert(keys.stringKey.end(),
                        {"dormitoryRoomStatus", "trainRoomStatus", "store_storage"});
  return keys;
}

// A name may be registered under two types. It is uploaded under the one it has now: a zero under
// the other would overwrite it in the download.
template <class T>
std::vector<SaveKeyValue::Pair<T>> ReadPairs(const std::vector<std::string>& names) {
  std::vector<SaveKeyValue::Pair<T>> pairs;
  for (const std::string& name : names) {
    Log::Info("key={}", name);
    // get_if gives null for a null pointer as well as for a value of another type, so both cases
    // pass the name over. A name listed as int and as float whose stored value is a float ends up
    // in the float pairs alone.
    if (const T* value = std::get_if<T>(platform::Prefs().Find(name))) {
      pairs.push_back({name, *value});
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      // A backup from the first city has to undo a later city on the device it is restored to.
      if (name == kCityKey) pairs.push_back({name, 1});
    }
  }
  return pairs;
}

}  // namespace

std::filesystem::path SaveKeyRegistry::SaveKeySaveFilePath() {
  return platform::Folder().PathOf(saveKeySaveFileName);
}

const SaveKeyList& SaveKeyRegistry::BuiltInKeys() {
  static const SaveKeyList keys = MakeBuiltInKeys();
  return keys;
}

void SaveKeyRegistry::LoadSaveData() {
  try {
    const auto file = platform::Folder().Read(saveKeySaveFileName);
    // A file that parses is taken as it is, without adding built-in names to it. Falling back to
    // the built-in names does not mark the lists as changed, so no file is written until a new
    // name turns up.
    saveKeyData_ = file ? SaveKeyList::Parse(*file) : BuiltInKeys();
  } catch (const platform::NrbfError&) {
    saveKeyData_ = BuiltInKeys();
  }
}

void SaveKeyRegistry::updateSaveKeyData() {
  if (!UserSaveManager::hasNewKey()) return;
  UserSaveManager::SetHasNewKey(false);
  // These lists are walked in full whenever there is a new key; Add passes over the names that are
  // known already.
  for (const std::string& name : UserSaveManager::KeyInt()) Add(saveKeyData_.intKey, name);
  for (const std::string& name : UserSaveManager::KeyFloat()) Add(saveKeyData_.floatKey, name);
  for (const std::string& name : UserSaveManager::KeyString()) Add(saveKeyData_.stringKey, name);
}

// Each name goes into the list of the type it has in `values`, even if the registry already knows
// it under another type.
void SaveKeyRegistry::Register(const SaveKeyValue& values) {
  for (const auto& pair : values.intKeyValues) Add(saveKeyData_.intKey, pair.key);
  for (const auto& pair : values.floatKeyValues) Add(saveKeyData_.floatKey, pair.key);
  for (const auto& pair : values.stringKeyValues) Add(saveKeyData_.stringKey, pair.key);
}

// `names` must be one of the lists in saveKeyData_, since the mark set below refers to that
// object. Duplicates are looked for in this one list only, which is how a name can come to stand
// under two types.
void SaveKeyRegistry::Add(std::vector<std::string>& names, const std::string& name) {
  if (std::ranges::find(names, name) != names.end()) return;
  names.push_back(name);
  isNeedToUpdateSaveKeyData_ = true;
}

void SaveKeyRegistry::SaveKeyData() {
  updateSaveKeyData();
  if (!isNeedToUpdateSaveKeyData_) return;
  try {
    platform::Folder().Write(saveKeySaveFileName, saveKeyData_.Serialize());
    // This must stay behind the write: an exception skips it, and the mark that remains is what
    // makes the next call try again.
    isNeedToUpdateSaveKeyData_ = false;
  } catch (const std::system_error& error) {
    Log::Error("The save-key registry could not be written: {}", error.what());
  }
}

SaveKeyValue SaveKeyRegistry::GetSaveKeyValue() const {
  return {ReadPairs<std::int32_t>(saveKeyData_.intKey), ReadPairs<float>(saveKeyData_.floatKey),
          ReadPairs<std::string>(saveKeyData_.stringKey)};
}

// Types are ignored on purpose: Restore deletes the names returned here, and one that came back
// under another type has just been written. With a and b listed as ints, b and c as strings, and
// only a in `values`, the result is b, c.
std::vector<std::string> SaveKeyRegistry::NamesMissingFrom(const SaveKeyValue& values) const {
  std::set<std::string, std::less<>> held;
  for (const auto& pair : values.intKeyValues) held.insert(pair.key);
  for (const auto& pair : values.floatKeyValues) held.insert(pair.key);
  for (const auto& pair : values.stringKeyValues) held.insert(pair.key);
  std::vector<std::string> missing;
  for (const auto* names :
       {&saveKeyData_.intKey, &saveKeyData_.floatKey, &saveKeyData_.stringKey}) {
    for (const std::string& name : *names) {
      // The second test keeps a name that is listed under two types from being returned twice.
      if (!held.contains(name) && std::ranges::find(missing, name) == missing.end()) {
        missing.push_back(name);
      }
    }
  }
  return missing;
}

}  // namespace services
