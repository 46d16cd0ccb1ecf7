// The older client: a much simpler backend login than the game's, joined with the same cloud save.
// There is no retry, no server time and no link to the player's id.
#pragma once

#include <optional>
#include <string>

#include "engine/core/state.h"
#include "platform/device/device.h"
#include "services/cloud_save/cloud_save_client.h"

namespace devtools {

class PlayFabLogin : public services::CloudSaveClient, public engine::Singleton<PlayFabLogin> {
 public:
  using LoginCallback = engine::Callback<bool>;

  PlayFabLogin() : CloudSaveClient("") {}

  // Replaces the callback of a login that is still running. On Android nothing happens and no
  // answer comes; on an iPhone only a call without a callback can log in.
  void Login(LoginCallback loginCallback);

  void Awake() override;
  void Start() override { Login(nullptr); }

  std::optional<platform::LoginResult> loginResult;
  std::string entityId;
  std::string entityType;
  // The device's own, unless a developer wants to try another's way in.
  platform::PlatformKind platformKind = platform::ThisDevice().Kind();

 private:
  platform::EntityKey Entity() const override { return {entityId, entityType}; }
  void Authenticate();
  void OnAuthenticated(bool success);
  void LogInWith(platform::IdentityKind kind, const std::string& identity);
  void OnLoginSuccess(const platform::LoginResult& result);
  void OnLoginFailure(const platform::BackendError& error);
  void Answer(bool success) const;

  LoginCallback loginCallback_;
};

}  // namespace devtools
