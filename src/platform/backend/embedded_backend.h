// The backend inside the game's own process, on an SQLite file that every player's folder on the
// machine shares. It needs no set-up. This class is the session: it knows who is logged in and
// lets that account reach its own data only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/backend/backend.h"
#include "platform/backend/backend_store.h"
#include "platform/calls/service_calls.h"
#include "platform/time/network_time.h"

namespace platform {

class EmbeddedBackend : public Backend {
 public:
  // The file is opened by the first call, so trouble with it is that call's failure.
  EmbeddedBackend(ServiceCalls& calls, const NetworkTime& networkTime, std::filesystem::path path,
                  Durability durability);

  void LogIn(IdentityKind kind, std::string identity, bool createAccount,
             Result<LoginResult> result, Failure failure) override;
  void LinkCustomId(std::string customId, bool force, Done done, Failure failure) override;
  void GetAccountInfo(std::string playerId, Result<AccountInfo> result, Failure failure) override;
  // This is only the device's time, so it lets a network-time request report first.
  void GetTime(Result<engine::DateTime> result, Failure failure) override;
  void GetEntityToken(Result<EntityKey> result, Failure failure) override;
  void GetPlayerData(Names keys, Result<TextByName> result, Failure failure) override;
  void RemovePlayerData(Names keys, Done done, Failure failure) override;
  void InitiateFileUploads(EntityKey entity, Names files, Result<TextByName> addresses,
                           Failure failure) override;
  void Put(std::string address, Bytes contents, Done done, Failure failure) override;
  void FinalizeFileUploads(EntityKey entity, Names files, Done done, Failure failure) override;
  void AbortFileUploads(EntityKey entity, Names files, Done done, Failure failure) override;
  void GetFiles(EntityKey entity, Result<TextByName> addresses, Failure failure) override;
  void Get(std::string address, Result<Bytes> result, Failure failure) override;

  // Does for the logged-in account what the makers do from their side, such as leaving a gift.
  void SetPlayerData(const std::string& key, const std::string& value);

 private:
  using Account = BackendStore::Account;

  // Runs `work` when the call is due and answers with what it returns or throws.
  template <class Success, class Work>
  void Serve(const char* call, const Success& success, const Failure& failure, const Work& work,
             std::function<bool()> ready = {});

  BackendStore& Store();
  // These throw a BackendRefusal unless the logged-in account may do what is asked.
  Account Player() const;
  Account Owner(const EntityKey& entity) const;
  std::string FileAt(const std::string& address) const;

  ServiceCalls& calls_;
  const NetworkTime& networkTime_;
  std::filesystem::path path_;
  Durability durability_;
  std::optional<BackendStore> store_;
  std::optional<Account> player_;
};

}  // namespace platform
