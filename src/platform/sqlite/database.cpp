/*
 * Gives SQLite's handles owners that release them, and turns its error codes into exceptions. A
 * database prepares a statement, binds the arguments and hands it over to be stepped; the columns
 * are then read from the current row. A statement must be gone before its database, since it holds
 * a bare pointer to it and sqlite3_close refuses while statements are open.
 */
#include "platform/sqlite/database.h"

#include <sqlite3.h>

namespace platform {
namespace {

// The game stands still while it waits for another program's lock.
constexpr int kBusyTimeoutMs = 250;

// The message belongs to the connection's latest call, so check a code before making another call.
void Check(sqlite3* database, int code) {
  if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(database));
}

// SQLite takes a null pointer for NULL, whatever the length.
const char* NeverNull(std::string_view text) { return text.empty() ? "" : text.data(); }

}  // namespace

// A lock held by another program or a full disk is not in this list and answers false.
bool SqliteError::MeansUnreadableFile() const {
  // SQLITE_ERROR is the answer to a table of another shape.
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_CANTOPEN ||
         code_ == SQLITE_ERROR;
}

SqliteStatement::SqliteStatement(sqlite3* database, const char* sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  // On failure SQLite leaves the pointer null, so throwing before the owner takes it leaks
  // nothing.
  Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr));
  statement_.reset(statement);
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_.get());
  // Both codes mean success but differ from SQLITE_OK, so Check would throw on them.
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(database_, code);
  return code == SQLITE_ROW;
}

SqliteStatement::ColumnType SqliteStatement::TypeOf(int column) const {
  switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Real;
    case SQLITE_TEXT:
      return ColumnType::Text;
    default:
      // NULL and blobs both end up here.
      return ColumnType::Other;
  }
}

std::int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::Real(int column) const {
  return sqlite3_column_double(statement_.get(), column);
}

std::string SqliteStatement::Text(int column) const { return std::string(AsText(Blob(column))); }

Bytes SqliteStatement::Blob(int column) const {
  // The pointer has to be fetched before the length, because fetching it may convert the value and
  // change its size. An empty value gives null and a length of 0, which makes an empty range.
  const auto* data =
      static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_.get(), column));
  return {data, data + sqlite3_column_bytes(statement_.get(), column)};
}

void SqliteStatement::Bind(int index, std::int64_t value) {
  Check(database_, sqlite3_bind_int64(statement_.get(), index, value));
}

void SqliteStatement::Bind(int index, double value) {
  Check(database_, sqlite3_bind_double(statement_.get(), index, value));
}

void SqliteStatement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may be gone
  // by the time the statement is stepped.
  Check(database_, sqlite3_bind_text64(statement_.get(), index, NeverNull(value), value.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::Bind(int index, ByteView value) {
  Check(database_, sqlite3_bind_blob64(statement_.get(), index, NeverNull(AsText(value)),
                                       value.size(), SQLITE_TRANSIENT));
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path, Durability durability)
    : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open(path.c_str(), &handle);
  // SQLite usually hands out a handle even when opening fails. It is owned before the check, so a
  // throw still closes it.
  handle_.reset(handle);
  Check(handle, code);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  Execute(durability == Durability::PowerLoss ? "PRAGMA synchronous = EXTRA"
                                              : "PRAGMA synchronous = OFF");
}

void SqliteDatabase::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at once, so a busy database fails here, before `work` has run.
  // A nested call also throws here, as SQLite does not begin a transaction inside another.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Some failures have rolled back already.
    if (!sqlite3_get_autocommit(handle_.get())) Execute("ROLLBACK");
    throw;
  }
}

// SQLite counts the rows of the latest INSERT, UPDATE or DELETE; other statements leave the number
// as it was.
int SqliteDatabase::ChangedRows() const { return sqlite3_changes(handle_.get()); }

}  // namespace platform
