// The game's backend: player accounts, the server's time, a few values per player that the makers
// fill in, and each player's files. Every call answers once, on the main thread, through one of
// its two callbacks. All but the logins act for the account that logged in last.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/time/date_time.h"
#include "platform/files/bytes.h"

namespace platform {

struct BackendError {
  static constexpr int kInvalidRequest = 1000;
  static constexpr int kNotLoggedIn = 1001;
  static constexpr int kNotAuthorized = 1002;
  static constexpr int kNotFound = 1003;
  static constexpr int kUnavailable = 1004;
  static constexpr int kAlreadyLinked = 1005;
  // An upload of this file was initiated and neither finalized nor aborted.
  static constexpr int kFileOperationPending = 1350;

  int code = 0;
  std::string message;
  std::string report;  // The call, the code and the message, for the log.
};

// What a player can log in with.
enum class IdentityKind { CustomId, SocialToken, GameServiceId };

struct LoginResult {
  std::string playerId;
  bool newlyCreated = false;
};

struct AccountInfo {
  bool hasSocialIdentity = false;
};

// Names an account as the owner of files.
struct EntityKey {
  std::string id;
  std::string type;

  bool operator==(const EntityKey&) const = default;
};

class Backend {
 public:
  template <class T>
  using Result = engine::Callback<const T&>;
  using Done = engine::Callback<>;
  using Failure = engine::Callback<const BackendError&>;
  using Names = std::vector<std::string>;
  using TextByName = std::map<std::string, std::string>;

  // The names of the calls in ServiceCalls.
  static constexpr char kCustomIdLoginCall[] = "backend.custom_id_login";
  static constexpr char kSocialLoginCall[] = "backend.social_login";
  static constexpr char kGameServiceLoginCall[] = "backend.game_service_login";
  static constexpr char kLinkCall[] = "backend.link_custom_id";
  static constexpr char kAccountInfoCall[] = "backend.account_info";
  static constexpr char kTimeCall[] = "backend.time";
  static constexpr char kEntityTokenCall[] = "backend.entity_token";
  static constexpr char kGetPlayerDataCall[] = "backend.get_player_data";
  static constexpr char kRemovePlayerDataCall[] = "backend.remove_player_data";
  static constexpr char kInitiateCall[] = "backend.initiate_uploads";
  static constexpr char kFinalizeCall[] = "backend.finalize_uploads";
  static constexpr char kAbortCall[] = "backend.abort_uploads";
  static constexpr char kGetFilesCall[] = "backend.get_files";
  static constexpr char kPutCall[] = "backend.put";
  static constexpr char kGetCall[] = "backend.get";

  virtual ~Backend() = default;

  // Throws at once, and never answers, while `titleId` is empty.
  virtual void LogIn(IdentityKind kind, std::string identity, bool createAccount,
                     Result<LoginResult> result, Failure failure) = 0;
  // With `force` the id is taken away from any other account that has it.
  virtual void LinkCustomId(std::string customId, bool force, Done done, Failure failure) = 0;
  virtual void GetAccountInfo(std::string playerId, Result<AccountInfo> result,
                              Failure failure) = 0;
  // In UTC.
  virtual void GetTime(Result<engine::DateTime> result, Failure failure) = 0;
  virtual void GetEntityToken(Result<EntityKey> result, Failure failure) = 0;

  // Keys that the player does not have are left out.
  virtual void GetPlayerData(Names keys, Result<TextByName> result, Failure failure) = 0;
  virtual void RemovePlayerData(Names keys, Done done, Failure failure) = 0;

  // An upload is initiate, Put to the address answered for the file, finalize. Until it is
  // finalized the earlier file of that name stands.
  virtual void InitiateFileUploads(EntityKey entity, Names files, Result<TextByName> addresses,
                                   Failure failure) = 0;
  virtual void Put(std::string address, Bytes contents, Done done, Failure failure) = 0;
  virtual void FinalizeFileUploads(EntityKey entity, Names files, Done done, Failure failure) = 0;
  virtual void AbortFileUploads(EntityKey entity, Names files, Done done, Failure failure) = 0;
  virtual void GetFiles(EntityKey entity, Result<TextByName> addresses, Failure failure) = 0;
  virtual void Get(std::string address, Result<Bytes> result, Failure failure) = 0;

  // Which game's accounts the logins are for.
  std::string titleId;
};

}  // namespace platform
