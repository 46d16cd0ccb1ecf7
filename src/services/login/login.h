// The player's backend account and the game clock, which share one object because the first login
// is one of the clock's two sources of trusted time. The loader creates it and calls Init; it lives
// for the whole run.
//
// The clock is the device's time at Init, moved on by real time and corrected once by the first
// network or server time that arrives. Changing the device's calendar later does not move it.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "platform/backend/backend.h"

namespace services {

class Login : public engine::Component, public engine::Singleton<Login> {
 public:
  using StatusDelegate = engine::Callback<bool>;

  static constexpr char Tag[] = "PlayFabLogin";

  void Awake() override;

  // Starts the clock and the login. Answers once: true with the first trusted time, false when
  // both sources have ended without one.
  void Init(StatusDelegate statusDelegate);

  // The clock. It must not be read before Init.

  static engine::DateTime GetRealDateTime();
  static engine::DateTime GetRealUTCDateTime();
  // The local date as year x 10000 + month x 100 + day.
  static int GetTimeZoneDay();
  static bool IsGetServerTime();
  // Makes the clock the plain device clock, for developers.
  static bool isUseLocalTime();
  static void SetUseLocalTime(bool useLocalTime);
  // Answers whether a trusted time is there within maxWaitSeconds.
  void WaitForGetServerTime(StatusDelegate statusDelegate);

  float maxWaitSeconds = 30;

  // The account.

  // Gives the backend client the game's title id unless it has one.
  static void InitPlayFab();
  // `loginSuccessDelegate` hears as soon as the login itself is decided, `statusDelegate` once the
  // entity token and the account info have been asked for too.
  void LoginWithCustomUserId(StatusDelegate statusDelegate, StatusDelegate loginSuccessDelegate);
  // Answers true as soon as that login is not running, however it ended.
  void WaitForPlayFabInitComplete(StatusDelegate statusDelegate);

  // These two switch to the account behind a social or a game-service identity and move the player
  // id over to it. The second works on iPhone only.
  void LoginWithFacebook(StatusDelegate statusDelegate);
  void InitUserSocialAccount(StatusDelegate statusDelegate);
  void LogOutFacebook() { isLoginWithFacebook_ = false; }

  // The start-up login has ended, either way.
  bool isLoginCompleteWithCustomId() const { return isLoginCompleteWithCustomId_; }
  bool isCustomUserLoginSuccess() const { return loginResult_.has_value(); }
  // The account found at start-up had a social identity already.
  bool isLoginWithFacebook() const { return isLoginWithFacebook_; }
  // The player id has been linked to the game service's account in this run.
  bool isLinkedWithGameService() const { return isLoginSocialSuccess_; }
  // Empty until an entity token has been had.
  const platform::EntityKey& entityKey() const { return entityKey_; }

 private:
  // The clock's sources, in login_clock.cpp.
  void OnGetBiasedTimeManager(bool success, std::int64_t unixMilliseconds);
  void GetServerTime(bool loggedIn);
  void GetTimeResultCallback(const engine::DateTime& serverTime);
  void GetTimeResultError(const platform::BackendError& error);
  void EndBackendTime();
  void CheckInitDelegate();
  engine::Routine AwaitServerTime(StatusDelegate statusDelegate);

  void OnCustomIdLoggedIn(const platform::LoginResult& result, StatusDelegate statusDelegate,
                          StatusDelegate loginSuccessDelegate);
  void GiveUpCustomIdLogin(StatusDelegate statusDelegate, StatusDelegate loginSuccessDelegate);
  void GetAccountInfo(const std::string& playerId, StatusDelegate statusDelegate);
  void LoginWithCustomCallback(bool status, StatusDelegate statusDelegate);
  engine::Routine AwaitLogin(StatusDelegate statusDelegate);
  void GetEntityTokenCallback(StatusDelegate statusDelegate);
  void LinkCustomID(StatusDelegate statusDelegate);
  engine::Routine SocialAuthencate(StatusDelegate statusDelegate);
  void LoginSocial(StatusDelegate statusDelegate);
  platform::Backend::Failure ReportAndRefuse(StatusDelegate statusDelegate);

  // Set while the answer to Init is pending.
  std::optional<StatusDelegate> initDelegate_;
  bool isNTPCallback_ = false;
  bool isPlayFabTimeCallback_ = false;

  std::optional<platform::LoginResult> loginResult_;
  platform::EntityKey entityKey_;
  int retryCount_ = 0;
  bool isLogining_ = false;
  bool isLoginCompleteWithCustomId_ = false;
  bool isLoginWithFacebook_ = false;

  bool isAuthencatingWithSocial_ = false;
  // The outcome of the game-service sign-in, which is tried once in a run.
  std::optional<bool> isAuthencatedSuccessWithSocial_;
  bool isLoginSocialSuccess_ = false;
};

}  // namespace services
