// The server's side of the embedded backend: its tables and its rules. It knows nothing of logins
// in progress; EmbeddedBackend tells it which account is asking.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/backend/backend.h"
#include "platform/sqlite/database.h"

namespace platform {

// A request that breaks a rule, with one of BackendError's codes.
class BackendRefusal : public std::runtime_error {
 public:
  BackendRefusal(int errorCode, const std::string& message)
      : std::runtime_error(message), code(errorCode) {}

  int code;
};

class BackendStore {
 public:
  using Account = std::int64_t;

  struct Identity {
    std::string title;
    IdentityKind kind;
    std::string id;
  };

  // Creates the file and its folder when they are missing.
  BackendStore(const std::filesystem::path& path, Durability durability);

  std::optional<Account> FindAccount(const Identity& identity);
  Account CreateAccount(const Identity& identity);
  void Link(const Identity& identity, Account account);
  bool HasIdentity(Account account, IdentityKind kind);

  std::optional<std::string> PlayerData(Account account, const std::string& key);
  // The makers' side; the game itself only reads and removes.
  void SetPlayerData(Account account, const std::string& key, const std::string& value);
  void RemovePlayerData(Account account, const Backend::Names& keys);

  void InitiateUploads(Account account, const Backend::Names& files);
  void ReceiveUpload(Account account, const std::string& file, ByteView contents);
  void FinalizeUploads(Account account, const Backend::Names& files);
  void AbortUploads(Account account, const Backend::Names& files);
  Backend::Names FileNames(Account account);
  Bytes File(Account account, const std::string& file);

 private:
  SqliteDatabase database_;
};

}  // namespace platform
