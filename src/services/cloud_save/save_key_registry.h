// The names of all values that belong in the cloud save. It starts from the built-in names, learns
// every name that UserSaveManager or a download brings, never forgets one, and is kept in a file.
#pragma once

#include <filesystem>

#include "services/cloud_save/save_records.h"

namespace services {

class SaveKeyRegistry {
 public:
  static constexpr char saveKeySaveFileName[] = "save_keys.sav";

  static std::filesystem::path SaveKeySaveFilePath();
  static const SaveKeyList& BuiltInKeys();

  // Falls back to the built-in names when the file is missing or unreadable.
  void LoadSaveData();
  // Takes over the names that UserSaveManager has met since the last time.
  void updateSaveKeyData();
  void Register(const SaveKeyValue& values);
  // Merges, then rewrites the file if it lacks a name. A failure is logged and tried again the next
  // time.
  void SaveKeyData();

  // Every registered value that the store holds.
  SaveKeyValue GetSaveKeyValue() const;
  // The registered names that `values` holds under no type.
  std::vector<std::string> NamesMissingFrom(const SaveKeyValue& values) const;
  const SaveKeyList& saveKeyData() const { return saveKeyData_; }

 private:
  void Add(std::vector<std::string>& names, const std::string& name);

  SaveKeyList saveKeyData_;
  bool isNeedToUpdateSaveKeyData_ = false;
};

}  // namespace services
