/*
 * Serves backend requests from a local store. Each request packs its work into a closure and gives
 * it to Serve, which runs it when the service call comes due and sends the outcome to one of the
 * two callbacks. LogIn sets `player_`, and the work of other requests reads it through Player at
 * the time it runs, not when the request was made. The helpers refuse by throwing BackendRefusal,
 * which Serve turns into a failure.
 */
#include "platform/backend/embedded_backend.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/core/state.h"
#include "engine/time/clock.h"

namespace platform {
namespace {

// Sixteen upper-case hex digits, padded with zeros: account 26 becomes 000000000000001A.
std::string PlayerIdOf(BackendStore::Account account) { return fmt::format("{:016X}", account); }

EntityKey EntityOf(BackendStore::Account account) { return {PlayerIdOf(account), "player"}; }

// For account 1 the prefix is backend:0000000000000001/ and a file's name follows it directly.
// FileAt takes such addresses apart again, so both must agree on the form.
std::string AddressPrefixOf(BackendStore::Account account) {
  return fmt::format("backend:{}/", PlayerIdOf(account));
}

Backend::TextByName AddressesOf(BackendStore::Account account, const Backend::Names& files) {
  Backend::TextByName addresses;
  for (const std::string& file : files) addresses[file] = AddressPrefixOf(account) + file;
  return addresses;
}

const char* LoginCallOf(IdentityKind kind) {
  if (kind == IdentityKind::CustomId) return Backend::kCustomIdLoginCall;
  return kind == IdentityKind::SocialToken ? Backend::kSocialLoginCall
                                           : Backend::kGameServiceLoginCall;
}

void RequireOwn(bool isOwn) {
  if (!isOwn) throw BackendRefusal(BackendError::kNotAuthorized, "that is another account's");
}

void RequireId(const std::string& id) {
  if (id.empty()) throw BackendRefusal(BackendError::kInvalidRequest, "the id is empty");
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(ServiceCalls& calls, const NetworkTime& networkTime,
                                 std::filesystem::path path, Durability durability)
    : calls_(calls), networkTime_(networkTime), path_(std::move(path)), durability_(durability) {}

// Runs the work inside the `try` and returns a closure that delivers the outcome outside it.
// `call` is kept as a bare pointer until the answer, so it must point to text that lasts, such as
// Backend's constants.
template <class Success, class Work>
void EmbeddedBackend::Serve(const char* call, const Success& success, const Failure& failure,
                            const Work& work, std::function<bool()> ready) {
  // The caller's own callback runs outside the `try`: what it throws is no failure of the call.
  const auto attempt = [=](const ServiceCalls::Fault& fault) -> std::function<void()> {
    ServiceError error;
    try {
      // A fault takes the same path as a refusal and keeps its own code; the work is then not run.
      if (fault) throw BackendRefusal(fault->code, fault->message);
      if constexpr (std::is_same_v<Success, Done>) {
        work();
        return success;
      } else {
        // The capture runs the work here, where its exceptions are still caught; only handing over
        // the result is put off.
        return [success, result = work()] { success(result); };
      }
    } catch (const BackendRefusal& refusal) {
      // Must stand before the runtime_error handler: BackendRefusal derives from it, and its code
      // would otherwise be lost to kUnavailable.
      error = {refusal.code, refusal.what()};
    } catch (const std::runtime_error& trouble) {
      // Catches, for example, the filesystem error of a store folder that cannot be created.
      error = {BackendError::kUnavailable, trouble.what()};
    }
    // A missing file named save gives the report "backend.get (1003): there is no file save".
    return [=] {
      failure(
          {error.code, error.message, fmt::format("{} ({}): {}", call, error.code, error.message)});
    };
  };
  calls_.Start(
      call, [attempt](const ServiceCalls::Fault& fault) { attempt(fault)(); }, std::move(ready));
}

void EmbeddedBackend::LogIn(IdentityKind kind, std::string identity, bool createAccount,
                            Result<LoginResult> result, Failure failure) {
  // Thrown straight to the caller, whereas an empty identity is refused later through `failure`.
  if (titleId.empty()) throw std::runtime_error("the backend's title id is not set");
  const BackendStore::Identity who{titleId, kind, std::move(identity)};
  Serve(LoginCallOf(kind), result, failure, [=, this] {
    RequireId(who.id);
    const std::optional<Account> known = Store().FindAccount(who);
    if (!known && !createAccount) throw BackendRefusal(BackendError::kNotFound, "no such account");
    // Assigned only once an account is found or created, so a failed login leaves the previous
    // player logged in.
    player_ = known ? *known : Store().CreateAccount(who);
    return LoginResult{PlayerIdOf(*player_), !known};
  });
}

void EmbeddedBackend::LinkCustomId(std::string customId, bool force, Done done, Failure failure) {
  const BackendStore::Identity who{titleId, IdentityKind::CustomId, std::move(customId)};
  Serve(kLinkCall, done, failure, [=, this] {
    RequireId(who.id);
    // An id that nobody has falls back to the player's own account and passes. For player 1, an id
    // held by account 2 is refused; with `force` the test is skipped and Link moves the id over.
    if (!force && Store().FindAccount(who).value_or(Player()) != Player()) {
      throw BackendRefusal(BackendError::kAlreadyLinked, "another account has that id");
    }
    Store().Link(who, Player());
  });
}

void EmbeddedBackend::GetAccountInfo(std::string playerId, Result<AccountInfo> result,
                                     Failure failure) {
  Serve(kAccountInfoCall, result, failure, [=, this] {
    // Account info is given only to the account itself, so asking for another player's id is
    // refused.
    RequireOwn(playerId == PlayerIdOf(Player()));
    return AccountInfo{Store().HasIdentity(Player(), IdentityKind::SocialToken)};
  });
}

void EmbeddedBackend::GetTime(Result<engine::DateTime> result, Failure failure) {
  // The answer waits while the network time is still being asked for, so the clock is not read
  // before that has ended. No login is needed, as the work never calls Player.
  Serve(
      kTimeCall, result, failure, [] { return engine::Use<engine::Clock>().UtcNow(); },
      [this] { return !networkTime_.IsAsking(); });
}

void EmbeddedBackend::GetEntityToken(Result<EntityKey> result, Failure failure) {
  Serve(kEntityTokenCall, result, failure, [this] { return EntityOf(Player()); });
}

void EmbeddedBackend::GetPlayerData(Names keys, Result<TextByName> result, Failure failure) {
  Serve(kGetPlayerDataCall, result, failure, [=, this] {
    TextByName values;
    for (const std::string& key : keys) {
      if (auto value = Store().PlayerData(Player(), key)) values[key] = std::move(*value);
    }
    return values;
  });
}

void EmbeddedBackend::RemovePlayerData(Names keys, Done done, Failure failure) {
  Serve(kRemovePlayerDataCall, done, failure,
        [=, this] { Store().RemovePlayerData(Player(), keys); });
}

void EmbeddedBackend::InitiateFileUploads(EntityKey entity, Names files,
                                          Result<TextByName> addresses, Failure failure) {
  Serve(kInitiateCall, addresses, failure, [=, this] {
    // Ownership is checked before the store is touched, so a foreign entity starts no upload.
    Store().InitiateUploads(Owner(entity), files);
    return AddressesOf(Player(), files);
  });
}

// The address alone names the file, and FileAt refuses one made for another account, such as one
// kept from before a change of login.
void EmbeddedBackend::Put(std::string address, Bytes contents, Done done, Failure failure) {
  Serve(kPutCall, done, failure,
        [=, this] { Store().ReceiveUpload(Player(), FileAt(address), contents); });
}

void EmbeddedBackend::FinalizeFileUploads(EntityKey entity, Names files, Done done,
                                          Failure failure) {
  Serve(kFinalizeCall, done, failure, [=, this] { Store().FinalizeUploads(Owner(entity), files); });
}

void EmbeddedBackend::AbortFileUploads(EntityKey entity, Names files, Done done, Failure failure) {
  Serve(kAbortCall, done, failure, [=, this] { Store().AbortUploads(Owner(entity), files); });
}

void EmbeddedBackend::GetFiles(EntityKey entity, Result<TextByName> addresses, Failure failure) {
  // Uploads not yet finalized are absent, because FileNames reads only finished files.
  Serve(kGetFilesCall, addresses, failure,
        [=, this] { return AddressesOf(Player(), Store().FileNames(Owner(entity))); });
}

void EmbeddedBackend::Get(std::string address, Result<Bytes> result, Failure failure) {
  Serve(kGetCall, result, failure, [=, this] { return Store().File(Player(), FileAt(address)); });
}

// Runs at once and outside Serve, so a refusal, such as nobody being logged in, is thrown to the
// caller.
void EmbeddedBackend::SetPlayerData(const std::string& key, const std::string& value) {
  Store().SetPlayerData(Player(), key, value);
}

// Opened on first use. If opening throws, `store_` stays empty and the next request tries again.
BackendStore& EmbeddedBackend::Store() {
  if (!store_) store_.emplace(path_, durability_);
  return *store_;
}

// Meant to be called inside work given to Serve, where the throw becomes a kNotLoggedIn failure.
EmbeddedBackend::Account EmbeddedBackend::Player() const {
  if (!player_) throw BackendRefusal(BackendError::kNotLoggedIn, "nobody is logged in");
  return *player_;
}

// Both the id and the type must match the logged-in player's entity.
EmbeddedBackend::Account EmbeddedBackend::Owner(const EntityKey& entity) const {
  RequireOwn(entity == EntityOf(Player()));
  return Player();
}

// Everything after the prefix is the name, further slashes included: for account 1,
// backend:0000000000000001/a/b gives a/b.
std::string EmbeddedBackend::FileAt(const std::string& address) const {
  const std::string prefix = AddressPrefixOf(Player());
  RequireOwn(address.starts_with(prefix));
  return address.substr(prefix.size());
}

}  // namespace platform
