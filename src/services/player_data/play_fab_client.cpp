/*
 * Reads and removes single values of the logged-in player. Each public call starts a routine that
 * waits for the login, gives up if it failed, and otherwise passes a success and an error handler
 * to the backend. The JSON read is built on the text read and only adds the parsing, so both share
 * the same waiting and the same failures.
 */
#include "services/player_data/play_fab_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/json.h"
#include "services/login/login.h"

namespace services {

using namespace engine;
using foundation::Json;
using platform::Backend;
using platform::BackendError;

namespace {

// A login that ends just after a look is noticed up to about a second later.
constexpr double kLoginPollSeconds = 1;

// Ends on a failed login as well, so the callers have to ask IsLoggedIn afterwards.
Routine WaitForLogin() {
  while (!Login::Instance()->isLoginCompleteWithCustomId()) co_await Seconds(kLoginPollSeconds);
}

bool IsLoggedIn(const std::string& key) {
  if (Login::Instance()->isCustomUserLoginSuccess()) return true;
  Log::Error("{}, key={}, not logged in", PlayFabClient::UserData::Tag, key);
  return false;
}

}  // namespace

void PlayFabClient::UserData::GetUserData(const std::string& key, GetUserDataDelegate callback) {
  StartRoutine(Read(key, std::move(callback)));
}

void PlayFabClient::UserData::GetUserDataJson(const std::string& key,
                                              GetUserJsonDataDelegate callback) {
  // Runs after GetUserDataJson has returned, so it holds copies of the key and the callback.
  const auto onText = [key, callback](bool success, const std::string& text) {
    if (!success) {
      Log::Error("{}, key={}, error", Tag, key);
      return callback(false, Json());
    }
    // Without exceptions, malformed text gives a discarded value, which is no object either.
    // Broken text and valid JSON such as [1,2] therefore fail in the same branch below.
    const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) {
      Log::Error("{}, error={} is not a JSON object, stacktrace=GetUserDataJson", Tag, key);
      return callback(false, Json());
    }
    Log::Info("{},key={},value={}", Tag, key, text);
    callback(true, value);
  };
  GetUserData(key, {this, onText});
}

void PlayFabClient::UserData::ClearUserData(const std::string& key, StatusDelegate callback) {
  StartRoutine(Remove(key, std::move(callback)));
}

// Takes the key by value because the routine goes on after its caller has returned; a reference
// could point to a string that is gone by then.
Routine PlayFabClient::UserData::Read(std::string key, GetUserDataDelegate callback) {
  co_await WaitForLogin();
  if (!IsLoggedIn(key)) co_return callback(false, "");
  const auto onValues = [key, callback](const Backend::TextByName& values) {
    const auto found = values.find(key);
    // The request itself succeeded here, but the answer lacks the key. That is told apart from a
    // backend error only in the log; the caller gets the same false and empty text.
    if (found == values.end()) {
      Log::Error("{},Don't have key {}", Tag, key);
      return callback(false, "");
    }
    Log::Info("{},key={}, result={}", Tag, key, found->second);
    callback(true, found->second);
  };
  const auto onError = [callback](const BackendError& error) {
    Log::Error("{}, error={}", Tag, error.report);
    callback(false, "");
  };
  Use<Backend>().GetPlayerData(Backend::Names(1, key), {this, onValues}, {this, onError});
}

// Follows the same steps as Read, with the key copied for the same reason.
Routine PlayFabClient::UserData::Remove(std::string key, StatusDelegate callback) {
  co_await WaitForLogin();
  if (!IsLoggedIn(key)) co_return callback(false);
  const auto onRemoved = [key, callback] {
    Log::Info("{} key={}, clear success", Tag, key);
    callback(true);
  };
  const auto onError = [key, callback](const BackendError& error) {
    Log::Error("{} key={}, clear failed: {}", Tag, key, error.report);
    callback(false);
  };
  Use<Backend>().RemovePlayerData(Backend::Names(1, key), {this, onRemoved}, {this, onError});
}

}  // namespace services
