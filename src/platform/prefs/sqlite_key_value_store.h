// The saved values in an SQLite file, read whole when the store is made. A file that cannot be
// read is set aside, never overwritten, and the store starts empty. One that cannot be made is
// tried again with each flush.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/prefs/key_value_store.h"
#include "platform/sqlite/database.h"

namespace platform {

class SqliteKeyValueStore : public KeyValueStore {
 public:
  // Throws when the file may be sound but cannot be had now: it is locked or the disk is failing.
  explicit SqliteKeyValueStore(const std::filesystem::path& path,
                               Durability durability = Durability::PowerLoss);

  // Where the unreadable file went, if there was one.
  const std::optional<std::filesystem::path>& DamagedFile() const { return damagedFile_; }

 private:
  void LoadOrSetAside();
  void Load();
  void Connect();
  void Commit(const Keys& changed) override;

  std::filesystem::path path_;
  Durability durability_;
  std::optional<SqliteDatabase> database_;
  std::optional<std::filesystem::path> damagedFile_;
};

}  // namespace platform
