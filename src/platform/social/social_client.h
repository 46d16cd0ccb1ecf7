// The social network: its sign-in, its friend invites and the link that opened the game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace platform {

struct SocialAccessToken {
  std::string userId;
  std::string token;  // For the backend only; never for the log.
  std::vector<std::string> permissions;
};

struct AppLink {
  std::string error;
  std::map<std::string, std::string> values;
};

class SocialClient {
 public:
  using UserIds = std::vector<std::string>;

  // The names of the calls in ServiceCalls.
  static constexpr char kInitCall[] = "social.init";
  static constexpr char kActivateCall[] = "social.activate";
  static constexpr char kAppLinkCall[] = "social.app_link";
  static constexpr char kLogInCall[] = "social.log_in";
  static constexpr char kAppRequestCall[] = "social.app_request";

  virtual ~SocialClient() = default;

  // `complete` also follows a failure. From then on `gameShown` hears false whenever the client's
  // own screens cover the game and true when they are gone.
  virtual void Init(engine::Callback<> complete, engine::Callback<bool> gameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void GetAppLink(engine::Callback<const AppLink&> answer) = 0;

  // The outcome is read from CurrentAccessToken.
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        engine::Callback<> finished) = 0;
  // Empty while nobody is logged in.
  virtual const std::optional<SocialAccessToken>& CurrentAccessToken() const = 0;
  virtual void LogOut() = 0;

  // Answers with the friends who were invited: none when the player cancelled.
  virtual void AppRequest(std::string message, engine::Callback<const UserIds&> answer) = 0;
};

}  // namespace platform
