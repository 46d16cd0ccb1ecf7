// The stand-in for a social network. An account is just a name that the player types, the same
// name being the same account from any folder on this machine, and an invite goes to names typed
// likewise. Nothing is sent anywhere.
#pragma once

#include "platform/calls/service_calls.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/player_folder.h"
#include "platform/social/social_client.h"

namespace platform {

class LocalSocialClient : public SocialClient, public engine::Object {
 public:
  LocalSocialClient(ServiceCalls& calls, const PlayerFolder& folder)
      : calls_(calls), folder_(folder) {}

  void Init(engine::Callback<> complete, engine::Callback<bool> gameShown) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { calls_.StartNow(kActivateCall); }
  void GetAppLink(engine::Callback<const AppLink&> answer) override;
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                engine::Callback<> finished) override;
  const std::optional<SocialAccessToken>& CurrentAccessToken() const override { return token_; }
  void LogOut() override;
  void AppRequest(std::string message, engine::Callback<const UserIds&> answer) override;

  // The desktop is never opened through a link; a test can pretend it was.
  AppLink appLink{"the game was not opened through a link", {}};

 private:
  // Answers with what was typed, or with nothing when the call failed or the player cancelled.
  void Ask(const char* call, const DialogRequest& dialog,
           const std::function<void(const std::string&)>& typed);
  void SignIn(const std::string& userId, std::vector<std::string> permissions);

  ServiceCalls& calls_;
  const PlayerFolder& folder_;
  bool initialized_ = false;
  engine::Callback<bool> gameShown_;
  std::optional<SocialAccessToken> token_;
};

}  // namespace platform
