#include "platform/prefs/sqlite_key_value_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FailedCheck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A first flush that failed may have left an empty file.
bool HoldsNothing(const fs::path& path) {
  return !fs::exists(path) || (fs::is_regular_file(path) && fs::is_empty(path));
}

// A journal that stayed behind would be played into the new file, so it moves along.
fs::path SetAside(const fs::path& path) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::rename(path, aside);
  std::error_code noJournal;
  fs::rename(path.string() + "-journal", aside.string() + "-journal", noJournal);
  return aside;
}

std::optional<KeyValueStore::Value> ValueOf(const SqliteStatement& row, int column) {
  using Limits = std::numeric_limits<int>;
  switch (row.TypeOf(column)) {
    case SqliteStatement::ColumnType::Integer:
      return static_cast<int>(
          std::clamp<std::int64_t>(row.Integer(column), Limits::min(), Limits::max()));
    case SqliteStatement::ColumnType::Real:
      return static_cast<float>(row.Real(column));
    case SqliteStatement::ColumnType::Text:
      return row.Text(column);
    case SqliteStatement::ColumnType::Other:
      break;
  }
  return std::nullopt;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const fs::path& path, Durability durability)
    : path_(path), durability_(durability) {
  if (!HoldsNothing(path_)) LoadOrSetAside();
  try {
    if (!database_) Connect();
  } catch (const SqliteError& error) {
    engine::Log::Error("The file for the saved values cannot be made: {}", error.what());
  }
}

void SqliteKeyValueStore::LoadOrSetAside() {
  std::string problem;
  try {
    Load();
    return;
  } catch (const SqliteError& error) {
    if (!error.MeansUnreadableFile()) throw;
    problem = error.what();
  } catch (const FailedCheck& error) {
    problem = error.what();
  }
  database_.reset();
  damagedFile_ = SetAside(path_);
  engine::Log::Error("The saved values are unreadable ({}); they are kept as {}", problem,
                     damagedFile_->string());
}

void SqliteKeyValueStore::Connect() {
  SqliteDatabase database(path_, durability_);
  if (auto check = database.Query("PRAGMA integrity_check(1)");
      check.Step() && check.Text(0) != "ok") {
    throw FailedCheck(check.Text(0));
  }
  database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  database_.emplace(std::move(database));
}

void SqliteKeyValueStore::Load() {
  Connect();
  Values values;
  for (auto row = database_->Query("SELECT key, value FROM prefs"); row.Step();) {
    if (auto value = ValueOf(row, 1)) values.emplace(row.Text(0), std::move(*value));
  }
  Adopt(std::move(values));
}

void SqliteKeyValueStore::Commit(const Keys& changed) {
  if (!database_) Connect();
  database_->Transaction([&] {
    for (const std::string& key : changed) {
      const auto store = [&](const auto& value) {
        database_->Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", key, value);
      };
      if (const Value* value = Find(key)) {
        std::visit(store, *value);
      } else {
        database_->Execute("DELETE FROM prefs WHERE key = ?", key);
      }
    }
  });
}

}  // namespace platform
