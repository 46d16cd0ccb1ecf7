/*
 * Logs in to the backend and fetches the entity that the cloud save needs. Login picks the way in
 * by platformKind: a custom id goes straight to LogInWith, while an iPhone first passes through
 * the game service. Success takes two answers from the backend, first the login and then the
 * entity token, and only the second completes it by setting entityId and entityType. Failures
 * along the way go to Answer too, so one stored callback serves the whole chain.
 */
#include "devtools/older/play_fab_login.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "platform/deployment.h"
#include "platform/game_service/game_service.h"
#include "services/login/login.h"

namespace devtools {
using namespace engine;
using platform::Backend;
using platform::BackendError;
using platform::IdentityKind;
using platform::PlatformKind;

void PlayFabLogin::Awake() {
  // The override hides the base version, so the cloud save's own Awake has to be called by name.
  CloudSaveClient::Awake();
  RegisterInstance();
  Scenes::KeepAcrossLoads(node());
}

void PlayFabLogin::Login(LoginCallback loginCallback) {
  Log::Info("Login(LoginCallback _loginCallback)");
  loginCallback_ = std::move(loginCallback);
  // A finished login isn't repeated: the new callback gets true at once, without a request.
  if (loginResult) {
    if (loginCallback_) Log::Error("loginResult!=null");
    return Answer(true);
  }
  services::Login::InitPlayFab();
  switch (platformKind) {
    case PlatformKind::IPhone:
      return Authenticate();
    case PlatformKind::Android:
      return;
    case PlatformKind::Other:
      return LogInWith(IdentityKind::CustomId, platform::Deployment().developer_custom_id);
  }
}

void PlayFabLogin::Authenticate() {
  // loginCallback_ was set by this very call, so a caller who wants an answer is told false, and
  // only Login(nullptr) gets on to the game service.
  if (loginCallback_) {
    Log::Error("Login(LoginCallback _loginCallback) twice fail");
    return Answer(false);
  }
  Log::Info("GameService::Authenticate");
  Use<platform::GameService>().Authenticate({this, &PlayFabLogin::OnAuthenticated});
}

void PlayFabLogin::OnAuthenticated(bool success) {
  if (!success) {
    Log::Info("Authentication failed");
    return Answer(false);
  }
  const platform::GameServiceUser& user = Use<platform::GameService>().LocalUser();
  Log::Info("Authentication successful");
  Log::Info("Username: {}\nUser ID: {}\nIsUnderage: {}", user.name, user.id, user.underage);
  LogInWith(IdentityKind::GameServiceId, user.id);
}

void PlayFabLogin::LogInWith(IdentityKind kind, const std::string& identity) {
  Use<Backend>().LogIn(kind, identity, /*createAccount=*/true,
                       {this, &PlayFabLogin::OnLoginSuccess},
                       {this, &PlayFabLogin::OnLoginFailure});
}

void PlayFabLogin::OnLoginSuccess(const platform::LoginResult& result) {
  Log::Info("Congratulations, you made your first successful API call!");
  loginResult = result;
  const auto onEntity = [this](const platform::EntityKey& entity) {
    entityId = entity.id;
    entityType = entity.type;
    Answer(true);
  };
  const auto onError = [this](const BackendError& error) {
    Log::Error("The entity token request failed: {}", error.message);
    // Otherwise the next call would report a login that has no entity to save under.
    loginResult.reset();
    Answer(false);
  };
  Use<Backend>().GetEntityToken({this, onEntity}, {this, onError});
}

void PlayFabLogin::OnLoginFailure(const BackendError& error) {
  Log::Warning("Something went wrong with your first API call.  :(");
  Log::Error("Here's some debug information:");
  Log::Error("{}", error.report);
  Answer(false);
}

// Through a copy, because the callback may log in again and so replace itself.
void PlayFabLogin::Answer(bool success) const { LoginCallback{loginCallback_}(success); }

}  // namespace devtools
