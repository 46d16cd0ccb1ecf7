/*
 * Connects the game to the social client and turns accepted invites into an income bonus. Awake
 * starts the client, whose callback activates the app and then asks for the link that opened it.
 * An invite answer runs through AddInvitedFriends, which extends the cached friend list and saves
 * it as JSON text. The bonus is that list's length times a percentage from the remote settings.
 * Both the list and the rate are optionals filled on first use, so an empty optional means "not
 * worked out yet", not "zero".
 */
#include "services/social/facebook_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "platform/social/social_client.h"
#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config_manager.h"

namespace services {

using namespace engine;
using foundation::Json;
using platform::SocialClient;

namespace {

constexpr char kInviteListKey[] = "invite_fbid_list";
constexpr int kInviteListIndent = 2;

SocialClient& Client() { return Use<SocialClient>(); }

// The first of the request ids in an invite's address.
std::optional<std::string> RequestIdOf(const std::string& url) {
  constexpr std::string_view kMarker = "request_ids=";
  const std::size_t marker = url.find(kMarker);
  if (marker == std::string::npos) return std::nullopt;
  const std::size_t start = marker + kMarker.size();
  // A "%" ends the id as well as "&", because a comma between several ids arrives encoded as
  // "%2C": "request_ids=12%2C34&x=1" gives "12".
  const std::size_t end = url.find_first_of("&%", start);
  if (end == std::string::npos) return std::nullopt;
  return url.substr(start, end - start);
}

}  // namespace

void FacebookManager::Awake() {
  RegisterInstance();
  // A client that is already up, for example from an earlier instance of this component, is not
  // initialised twice. On this path InitCallback does not run, so the link is not asked for again.
  if (Client().IsInitialized()) return Client().ActivateApp();
  // The second callback stops game time while the client's own window covers the game. It sets the
  // scale to 1 afterwards, whatever it was before.
  Client().Init({this, &FacebookManager::InitCallback},
                {this, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }});
}

void FacebookManager::InitCallback() {
  if (!Client().IsInitialized()) {
    return Log::Error("{}, initialising the social client failed", Tag);
  }
  Client().ActivateApp();
  GetDeepLink();
}

void FacebookManager::GetDeepLink() {
  Client().GetAppLink({this, &FacebookManager::DeepLinkCallBack});
}

void FacebookManager::DeepLinkCallBack(const platform::AppLink& link) {
  if (!link.error.empty()) return;
  const auto target = link.values.find("target_url");
  if (target == link.values.end()) return Log::Error("{},Applink Error {}", Tag, link.error);
  // The address is searched as plain text, not split into parameters, so the marker is found
  // wherever it stands.
  const auto requestId = RequestIdOf(target->second);
  if (!requestId) return Log::Error("{},the link names no request,{}", Tag, __func__);
  Log::Error("{}, deeplink request_id={}", Tag, *requestId);
  Analytics::CreateEvent("invite_new_user").Record("user", *requestId).Send();
}

bool FacebookManager::IsLoggedIn() { return Client().CurrentAccessToken().has_value(); }

void FacebookManager::Login(StatusDelegate statusDelegate) {
  // Both early answers come before Login returns; otherwise the delegate is called later, from the
  // client's callback. Callers must cope with either order.
  if (!Client().IsInitialized()) return statusDelegate(false);
  if (IsLoggedIn()) return statusDelegate(true);
  // The delegate is captured by copy because this lambda outlives the call to Login. Success is
  // judged by whether a token exists once the dialog is done, so a cancelled and a failed login
  // look the same here.
  const auto onFinished = [statusDelegate] {
    const auto accessToken = Client().CurrentAccessToken();
    if (!accessToken) {
      statusDelegate(false);
      Log::Error("{},User cancelled login", Tag);
      Analytics::CreateEvent("ui_setting_login_fail").Send();
      return;
    }
    Log::Info("{},{}", Tag, accessToken->userId);
    for (const std::string& permission : accessToken->permissions) {
      Log::Info("{},{}", Tag, permission);
    }
    statusDelegate(true);
    Analytics::CreateEvent("ui_setting_login_success").Record("i", accessToken->userId).Send();
  };
  Client().LogInWithReadPermissions({"public_profile", "email"}, {this, onFinished});
}

void FacebookManager::Logout(StatusDelegate statusDelegate) {
  if (!IsLoggedIn()) return statusDelegate(false);
  Client().LogOut();
  statusDelegate(true);
}

void FacebookManager::RealAppRequest(StatusDelegate statusDelegate) {
  Analytics::CreateEvent("invite_click").Send();
  // Friends are added before the delegate is called, so a caller that redraws in its answer
  // already sees the new count.
  const auto onAnswer = [this, statusDelegate](const SocialClient::UserIds& userIds) {
    AddInvitedFriends(userIds);
    statusDelegate(true);
  };
  Client().AppRequest(kInviteMessage, {this, onAnswer});
}

void FacebookManager::AddInvitedFriends(const std::vector<std::string>& userIds) {
  // This is a reference to the cached list itself, so the additions below are what
  // SaveInviteFBIDList writes. ClearInviteFBIDList would destroy the vector and must not run while
  // the reference is in use.
  std::vector<std::string>& invited = LoadInviteFBIDList();
  const std::size_t countBefore = invited.size();
  for (const std::string& userId : userIds) {
    Log::Error("{},userid,{}", Tag, userId);
    // The search covers ids appended earlier in this loop, so an id repeated within one answer
    // counts once. With a and b stored, an answer of b and c gives count 2, count_add 1 and
    // count_all 3.
    if (std::ranges::find(invited, userId) == invited.end()) invited.push_back(userId);
  }
  Analytics::CreateEvent("invite_success")
      .Record("count", userIds.size())
      .Record("count_add", invited.size() - countBefore)
      .Record("count_all", invited.size())
      .Send();
  SaveInviteFBIDList();
}

const std::vector<std::string>& FacebookManager::InviteFBIDList() { return LoadInviteFBIDList(); }

std::vector<std::string>& FacebookManager::LoadInviteFBIDList() {
  if (inviteFBIDList_) return *inviteFBIDList_;
  // The empty list is put in place before reading, so the return below has something to refer to
  // even when nothing is saved or the text cannot be read.
  inviteFBIDList_.emplace();
  const bool isSaved = !foundation::ReadSavedString(kInviteListKey).empty();
  const bool isRead = foundation::ReadSavedJson(kInviteListKey, [this](const Json& saved) {
    // The whole vector is converted before it is assigned, so a conversion that throws leaves the
    // empty list untouched.
    inviteFBIDList_ = saved.get<std::vector<std::string>>();
  });
  // A player who has never invited anyone has no saved text and is no error; the log entry is for
  // text that exists but could not be read.
  if (isSaved && !isRead) {
    Log::Error("{}, invite fbid error, it is not a list of texts,{}", Tag, __func__);
  }
  Log::Info("{} inviteFBID Count={}", Tag, inviteFBIDList_->size());
  return *inviteFBIDList_;
}

void FacebookManager::SaveInviteFBIDList() {
  // The JSON library throws when a string is not valid UTF-8. In that case nothing is stored, but
  // the list in memory keeps its new entries.
  try {
    const std::string text = Json(InviteFBIDList()).dump(kInviteListIndent);
    Log::Error("{}", text);
    foundation::UserSaveManager::SetString(kInviteListKey, text);
  } catch (const Json::exception& error) {
    Log::Error("{}, save invite list error, {},{}", Tag, error.what(), __func__);
  }
}

int FacebookManager::GetInvitedPersons() { return static_cast<int>(InviteFBIDList().size()); }

std::int64_t FacebookManager::GetBuffPercent() const {
  return RemoteConfigManager::Instance()->GetLongValue("invite_percent");
}

std::int64_t FacebookManager::GetTotalBuffPercent() {
  UpdateBuffRate();
  return GetInvitedPersons() * GetBuffPercent();
}

void FacebookManager::UpdateBuffRate() {
  // Three friends at 5 percent make 15, stored as 0.15. The cast comes before the division, since
  // whole numbers would give 0. A negative percentage from the remote settings is held at 0, so
  // the bonus cannot become a penalty.
  buffRate_ = std::max(0.0, static_cast<double>(GetInvitedPersons() * GetBuffPercent()) / 100);
}

double FacebookManager::GetBuffRate() {
  try {
    FacebookManager& manager = *Instance();
    // The rate is worked out on the first call and then reused. A new friend or a changed
    // percentage shows here after UpdateBuffRate or GetTotalBuffPercent has run.
    if (!manager.buffRate_) manager.UpdateBuffRate();
    return *manager.buffRate_;
  } catch (const std::exception& error) {
    Log::Error("{},error, {},{}", Tag, error.what(), __func__);
    return 0;
  }
}

void FacebookManagerTest::OnClick() {
  const auto logAnswer = [](const SocialClient::UserIds& userIds) {
    Log::Error("{}", Json(userIds).dump());
  };
  // This goes to the client directly, past AddInvitedFriends, so the friend list and the bonus do
  // not change.
  Client().AppRequest(FacebookManager::kInviteMessage, {this, logAnswer});
}

}  // namespace services
