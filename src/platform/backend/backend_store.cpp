/*
 * Keeps accounts, their identities, player data and files in SQL tables, with the rules enforced
 * by primary keys and by counts of changed rows. A file travels through `uploads` first:
 * initiating adds a row without contents, receiving fills it, and finalizing copies it to `files`
 * and deletes it. Broken rules surface as BackendRefusal. Work on several rows is grouped in a
 * transaction.
 */
#include "platform/backend/backend_store.h"

namespace platform {
namespace {

// These run at every opening and leave existing tables as they are, so an edited column would not
// reach a database that already has the table. `files` and `uploads` must keep the same column
// order, because FinalizeUploads copies whole rows.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY AUTOINCREMENT)",
    "CREATE TABLE IF NOT EXISTS identities(title TEXT, kind INTEGER, id TEXT,"
    " account INTEGER NOT NULL, PRIMARY KEY(title, kind, id))",
    "CREATE TABLE IF NOT EXISTS player_data(account INTEGER, key TEXT, value TEXT NOT NULL,"
    " PRIMARY KEY(account, key))",
    "CREATE TABLE IF NOT EXISTS files(account INTEGER, name TEXT, contents BLOB NOT NULL,"
    " PRIMARY KEY(account, name))",
    // `contents` is null between initiating and the arrival of the bytes.
    "CREATE TABLE IF NOT EXISTS uploads(account INTEGER, name TEXT, contents BLOB,"
    " PRIMARY KEY(account, name))",
};

// Called while `database_` is being initialized, so that the folder exists before the file in it
// is opened.
std::filesystem::path WithItsFolder(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  return file;
}

}  // namespace

BackendStore::BackendStore(const std::filesystem::path& path, Durability durability)
    : database_(WithItsFolder(path), durability) {
  database_.Transaction([&] {
    for (const char* table : kTables) database_.Execute(table);
  });
}

std::optional<BackendStore::Account> BackendStore::FindAccount(const Identity& identity) {
  auto row =
      database_.Query("SELECT account FROM identities WHERE title = ? AND kind = ? AND id = ?",
                      identity.title, static_cast<int>(identity.kind), identity.id);
  return row.Step() ? std::optional(row.Integer(0)) : std::nullopt;
}

BackendStore::Account BackendStore::CreateAccount(const Identity& identity) {
  Account account = 0;
  database_.Transaction([&] {
    // RETURNING hands back the key just generated, which Link then needs; both inserts share the
    // transaction so that an account comes with its identity.
    auto created = database_.Query("INSERT INTO accounts DEFAULT VALUES RETURNING id");
    while (created.Step()) account = created.Integer(0);
    Link(identity, account);
  });
  return account;
}

// The key is title, kind and id, so linking an id that belongs to account 1 to account 2 moves it
// there without complaint. Callers that mind must look first. One account may hold several ids of
// a kind.
void BackendStore::Link(const Identity& identity, Account account) {
  database_.Execute("INSERT OR REPLACE INTO identities VALUES(?, ?, ?, ?)", identity.title,
                    static_cast<int>(identity.kind), identity.id, account);
}

bool BackendStore::HasIdentity(Account account, IdentityKind kind) {
  return database_
      .Query("SELECT 1 FROM identities WHERE account = ? AND kind = ?", account,
             static_cast<int>(kind))
      .Step();
}

std::optional<std::string> BackendStore::PlayerData(Account account, const std::string& key) {
  auto row =
      database_.Query("SELECT value FROM player_data WHERE account = ? AND key = ?", account, key);
  return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

void BackendStore::SetPlayerData(Account account, const std::string& key,
                                 const std::string& value) {
  database_.Execute("INSERT OR REPLACE INTO player_data VALUES(?, ?, ?)", account, key, value);
}

// Keys that the account does not have delete nothing and are no error.
void BackendStore::RemovePlayerData(Account account, const Backend::Names& keys) {
  database_.Transaction([&] {
    for (const std::string& key : keys) {
      database_.Execute("DELETE FROM player_data WHERE account = ? AND key = ?", account, key);
    }
  });
}

void BackendStore::InitiateUploads(Account account, const Backend::Names& files) {
  database_.Transaction([&] {
    for (const std::string& file : files) {
      // An existing row makes the insert change nothing, and that zero is the sign of a pending
      // upload. A name listed twice is refused for the same reason.
      if (!database_.Execute("INSERT OR IGNORE INTO uploads VALUES(?, ?, NULL)", account, file)) {
        throw BackendRefusal(BackendError::kFileOperationPending,
                             "an upload of " + file + " is still pending");
      }
    }
  });
}

void BackendStore::ReceiveUpload(Account account, const std::string& file, ByteView contents) {
  // Only an initiated upload has a row to update. A second delivery before finalizing replaces the
  // first.
  if (!database_.Execute("UPDATE uploads SET contents = ? WHERE account = ? AND name = ?", contents,
                         account, file)) {
    throw BackendRefusal(BackendError::kNotFound, "no upload of " + file + " was initiated");
  }
}

void BackendStore::FinalizeUploads(Account account, const Backend::Names& files) {
  database_.Transaction([&] {
    for (const std::string& file : files) {
      // A row whose contents are still null is not selected, so finalizing before the bytes arrive
      // is refused just like a file that was never initiated.
      if (!database_.Execute("INSERT OR REPLACE INTO files SELECT * FROM uploads"
                             " WHERE account = ? AND name = ? AND contents IS NOT NULL",
                             account, file)) {
        throw BackendRefusal(BackendError::kNotFound, "nothing was uploaded as " + file);
      }
    }
    // Clears the copied rows; otherwise the next InitiateUploads of these files would find them
    // pending.
    AbortUploads(account, files);
  });
}

// FinalizeUploads calls this inside its transaction, so one opened here would be nested. Files
// without an upload are passed over.
void BackendStore::AbortUploads(Account account, const Backend::Names& files) {
  for (const std::string& file : files) {
    database_.Execute("DELETE FROM uploads WHERE account = ? AND name = ?", account, file);
  }
}

// Lists finalized files only, in no promised order.
Backend::Names BackendStore::FileNames(Account account) {
  Backend::Names names;
  auto row = database_.Query("SELECT name FROM files WHERE account = ?", account);
  while (row.Step()) names.push_back(row.Text(0));
  return names;
}

Bytes BackendStore::File(Account account, const std::string& file) {
  auto row =
      database_.Query("SELECT contents FROM files WHERE account = ? AND name = ?", account, file);
  if (!row.Step()) throw BackendRefusal(BackendError::kNotFound, "there is no file " + file);
  return row.Blob(0);
}

}  // namespace platform
