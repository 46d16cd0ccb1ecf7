// A thin, throwing layer over SQLite. Values reach a statement only as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/bytes.h"
#include "platform/files/durability.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // The file itself is at fault, so trying again later will not help.
  bool MeansUnreadableFile() const;

 private:
  int code_;
};

class SqliteStatement {
 public:
  enum class ColumnType { Integer, Real, Text, Other };

  // Moves to the next row; false when there is none left.
  bool Step();

  ColumnType TypeOf(int column) const;
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  Bytes Blob(int column) const;

 private:
  friend class SqliteDatabase;

  SqliteStatement(sqlite3* database, const char* sql);

  void Bind(int index, std::int64_t value);
  void Bind(int index, int value) { Bind(index, std::int64_t{value}); }
  void Bind(int index, double value);
  void Bind(int index, std::string_view value);
  void Bind(int index, ByteView value);

  sqlite3* database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class SqliteDatabase {
 public:
  // Creates the file when it is missing.
  SqliteDatabase(const std::filesystem::path& path, Durability durability);

  // The arguments fill the statement's "?" in order.
  template <typename... Arguments>
  SqliteStatement Query(const char* sql, const Arguments&... arguments) {
    SqliteStatement statement(handle_.get(), sql);
    [[maybe_unused]] int index = 0;
    (statement.Bind(++index, arguments), ...);
    return statement;
  }

  // For a statement without rows. Answers how many rows it changed.
  template <typename... Arguments>
  int Execute(const char* sql, const Arguments&... arguments) {
    Query(sql, arguments...).Step();
    return ChangedRows();
  }

  // Keeps all of what `work` writes, or none of it when anything throws.
  void Transaction(const std::function<void()>& work);

 private:
  int ChangedRows() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace platform
