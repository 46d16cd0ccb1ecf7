/*
 * Logs the player in to the backend by custom id, by social token or by the phone's game service.
 * The custom-id route can retry, then fetches the entity key and the account info; the other two
 * link the custom id to the account they reached and then fetch the entity key. The work runs
 * through callbacks, each step starting the next and handing the caller's delegate along. A
 * successful login replaces loginResult_, whichever route it took, while isLogining_ covers the
 * custom-id route alone.
 */
#include "services/login/login.h"

#include "engine/core/log.h"
#include "foundation/save/user_info.h"
#include "platform/deployment.h"
#include "platform/device/device.h"
#include "platform/game_service/game_service.h"
#include "platform/social/social_client.h"

namespace services {

using namespace engine;
using foundation::UserInfo;
using platform::Backend;
using platform::BackendError;
using platform::IdentityKind;
using platform::LoginResult;

namespace {

constexpr int kMaxRetryCount = 2;
constexpr double kSignInPollSeconds = 0.1;
constexpr bool kCreateAccount = true;

void LogFailure(const BackendError& error) {
  Log::Warning("{},Something went wrong with your first API call.  :(", Login::Tag);
  Log::Error("{},Here's some debug information:", Login::Tag);
  Log::Error("{},{}", Login::Tag, error.report);
}

}  // namespace

void Login::InitPlayFab() {
  std::string& titleId = Use<Backend>().titleId;
  // A title id that is already set takes precedence over the one from the deployment.
  if (titleId.empty()) titleId = platform::Deployment().backend_title_id;
}

void Login::LoginWithCustomUserId(StatusDelegate statusDelegate,
                                  StatusDelegate loginSuccessDelegate) {
  // A call during a running login is refused through statusDelegate alone; loginSuccessDelegate is
  // not called.
  if (isLogining_) {
    Log::Error("{},isLoginIng", Tag);
    return statusDelegate(false);
  }
  isLogining_ = true;
  const auto onResult = [=, this](const LoginResult& result) {
    OnCustomIdLoggedIn(result, statusDelegate, loginSuccessDelegate);
  };
  const auto onError = [=, this](const BackendError& error) {
    LogFailure(error);
    // The limit counts attempts, not repeats: the first failure makes the count 1 and tries again,
    // the second makes it 2 and gives up.
    if (++retryCount_ >= kMaxRetryCount) {
      return GiveUpCustomIdLogin(statusDelegate, loginSuccessDelegate);
    }
    // Without this the repeated call would be turned away by its own guard above.
    isLogining_ = false;
    LoginWithCustomUserId(statusDelegate, loginSuccessDelegate);
  };
  // An exception from starting the request is not retried; it ends the login at once.
  try {
    Use<Backend>().LogIn(IdentityKind::CustomId, UserInfo::ID(), kCreateAccount, {this, onResult},
                         {this, onError});
  } catch (const std::exception& error) {
    Log::Error("{}, OnInitPlatformSocial error={}, stacktrace={}", Tag, error.what(), __func__);
    GiveUpCustomIdLogin(statusDelegate, loginSuccessDelegate);
  }
}

// The two delegates answer at different times: loginSuccessDelegate as soon as the backend accepts
// the login, statusDelegate only after the token and account requests have been answered.
void Login::OnCustomIdLoggedIn(const LoginResult& result, StatusDelegate statusDelegate,
                               StatusDelegate loginSuccessDelegate) {
  Log::Info("Congratulations, you made your first successful API call!");
  loginResult_ = result;
  loginSuccessDelegate(true);
  isLoginCompleteWithCustomId_ = true;
  // The token's outcome is ignored here, so a failed fetch leaves entityKey_ as it was and the
  // login still goes on.
  GetEntityTokenCallback(
      {this, [=, this](bool /*gotToken*/) { GetAccountInfo(result.playerId, statusDelegate); }});
}

void Login::GiveUpCustomIdLogin(StatusDelegate statusDelegate,
                                StatusDelegate loginSuccessDelegate) {
  // Set after a failure too, so it says that the attempt is over and not that it succeeded.
  isLoginCompleteWithCustomId_ = true;
  loginSuccessDelegate(false);
  LoginWithCustomCallback(false, std::move(statusDelegate));
}

void Login::GetAccountInfo(const std::string& playerId, StatusDelegate statusDelegate) {
  const StatusDelegate finish{
      this, [=, this](bool status) { LoginWithCustomCallback(status, statusDelegate); }};
  const auto onInfo = [=, this](const platform::AccountInfo& info) {
    // The flag is only ever raised here; an account without a social identity leaves it unchanged.
    if (info.hasSocialIdentity) isLoginWithFacebook_ = true;
    finish(true);
  };
  Use<Backend>().GetAccountInfo(playerId, {this, onInfo}, ReportAndRefuse(finish));
}

// The common end of the custom-id route, for success and failure. The fields are reset before the
// delegate runs, so the delegate may start a new login, which then has its full number of
// attempts.
void Login::LoginWithCustomCallback(bool status, StatusDelegate statusDelegate) {
  retryCount_ = 0;
  isLogining_ = false;
  statusDelegate(status);
}

void Login::WaitForPlayFabInitComplete(StatusDelegate statusDelegate) {
  StartRoutine(AwaitLogin(std::move(statusDelegate)));
}

// Answers true once no custom-id login is running, whatever its outcome, and without waiting if
// none was started. The delegate is taken by value so that the routine owns it across its pauses.
Routine Login::AwaitLogin(StatusDelegate statusDelegate) {
  while (isLogining_) co_await NextFrame();
  statusDelegate(true);
}

void Login::GetEntityTokenCallback(StatusDelegate statusDelegate) {
  const auto onEntity = [=, this](const platform::EntityKey& entity) {
    entityKey_ = entity;
    Log::Error("{}, the login fetch succeeded", Tag);
    statusDelegate(true);
  };
  const auto onError = [=](const BackendError& error) {
    Log::Error("{}, the login fetch failed: {}", Tag, error.message);
    statusDelegate(false);
  };
  Use<Backend>().GetEntityToken({this, onEntity}, {this, onError});
}

// Needs an access token that the social client already holds; without one it answers false and
// starts nothing.
void Login::LoginWithFacebook(StatusDelegate statusDelegate) {
  const auto& accessToken = Use<platform::SocialClient>().CurrentAccessToken();
  if (!accessToken) return statusDelegate(false);
  const auto onResult = [=, this](const LoginResult& result) {
    Log::Info("{}, the social-token login succeeded", Tag);
    loginResult_ = result;
    LinkCustomID(statusDelegate);
  };
  const auto onError = [=](const BackendError& error) {
    Log::Error("{}, the social-token login failed: {}", Tag, error.message);
    statusDelegate(false);
  };
  Use<Backend>().LogIn(IdentityKind::SocialToken, accessToken->token, kCreateAccount,
                       {this, onResult}, {this, onError});
}

void Login::LinkCustomID(StatusDelegate statusDelegate) {
  const auto onLinked = [=, this] {
    Log::Info("{}, LinkCustomID success, id={}", Tag, UserInfo::ID());
    // Here the token fetch decides the answer, unlike in the custom-id route.
    GetEntityTokenCallback(statusDelegate);
  };
  Use<Backend>().LinkCustomId(UserInfo::ID(), /*force=*/true, {this, onLinked},
                              ReportAndRefuse(statusDelegate));
}

void Login::InitUserSocialAccount(StatusDelegate statusDelegate) {
  // Only success is remembered at this level; after a failed backend login the next call tries
  // that login again.
  if (isLoginSocialSuccess_) return statusDelegate(true);
  const auto onLoggedIn = [=, this](bool success) {
    if (success) isLoginSocialSuccess_ = true;
    statusDelegate(success);
  };
  const auto onSignedIn = [=, this](bool success) {
    if (!success) {
      Log::Error("{},SocialAuthencate error", Tag);
      return statusDelegate(false);
    }
    Log::Info("{},SocialAuthencate success", Tag);
    LoginSocial({this, onLoggedIn});
  };
  StartRoutine(SocialAuthencate({this, onSignedIn}));
}

Routine Login::SocialAuthencate(StatusDelegate statusDelegate) {
  while (isAuthencatingWithSocial_) co_await Seconds(kSignInPollSeconds);
  // A refusal is kept as well as a success, so later calls get the same answer without a second
  // request.
  if (isAuthencatedSuccessWithSocial_.has_value()) {
    statusDelegate(*isAuthencatedSuccessWithSocial_);
    co_return;
  }
  // The routine does not pause between the loop's last test and this line, so no other routine can
  // start a second request in between.
  isAuthencatingWithSocial_ = true;
  const auto onAnswer = [this, statusDelegate](bool success) {
    // Both fields are settled before the delegate runs, so a call that it makes back into this
    // routine finds the answer and does not wait.
    isAuthencatingWithSocial_ = false;
    isAuthencatedSuccessWithSocial_ = success;
    if (success) {
      const platform::GameServiceUser& user = Use<platform::GameService>().LocalUser();
      Log::Info("{},Authentication successful", Tag);
      Log::Info("{},Username: {}\nUser ID: {}\nIsUnderage: {}", Tag, user.name, user.id,
                user.underage);
    } else {
      Log::Error("{},Authentication failed", Tag);
    }
    statusDelegate(success);
  };
  Use<platform::GameService>().Authenticate({this, onAnswer});
}

// Reads the local user's id, so the sign-in must have succeeded first, as InitUserSocialAccount
// ensures. Other platforms than the iPhone get false without a request.
void Login::LoginSocial(StatusDelegate statusDelegate) {
  if (platform::ThisDevice().Kind() != platform::PlatformKind::IPhone) return statusDelegate(false);
  const auto onResult = [=, this](const LoginResult& result) {
    loginResult_ = result;
    LinkCustomID(statusDelegate);
  };
  Use<Backend>().LogIn(IdentityKind::GameServiceId, Use<platform::GameService>().LocalUser().id,
                       kCreateAccount, {this, onResult}, ReportAndRefuse(statusDelegate));
}

// The failure handler for steps that are not retried: it logs the error and ends the chain with
// false.
Backend::Failure Login::ReportAndRefuse(StatusDelegate statusDelegate) {
  return {this, [statusDelegate](const BackendError& error) {
            LogFailure(error);
            statusDelegate(false);
          }};
}

}  // namespace services
