// The game's side of the social network: signing in and out, inviting friends, and the income bonus
// that every friend ever invited is worth. The backend login with that identity is Login's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace platform {
struct AppLink;
}  // namespace platform

namespace services {

class FacebookManager : public engine::Component, public engine::Singleton<FacebookManager> {
 public:
  using StatusDelegate = engine::Callback<bool>;

  static constexpr char Tag[] = "FacebookManager";
  static constexpr char kInviteMessage[] = "Come play this great game!";

  void Awake() override;

  static bool IsLoggedIn();
  void Login(StatusDelegate statusDelegate);
  // Answers false when nobody is logged in.
  void Logout(StatusDelegate statusDelegate);

  // Answers true, also when the player cancels.
  void AppRequest(StatusDelegate statusDelegate) { RealAppRequest(std::move(statusDelegate)); }
  const std::vector<std::string>& InviteFBIDList();
  // Has the list read again from the saved values, after a cloud download.
  void ClearInviteFBIDList() { inviteFBIDList_.reset(); }

  int GetInvitedPersons();
  // For each friend.
  std::int64_t GetBuffPercent() const;
  // For all of them; this also brings GetBuffRate up to date.
  std::int64_t GetTotalBuffPercent();
  void UpdateBuffRate();
  // The bonus as a fraction of the income. 0 while this object or the remote settings are missing.
  static double GetBuffRate();

 private:
  void InitCallback();
  void GetDeepLink();
  void DeepLinkCallBack(const platform::AppLink& link);
  void RealAppRequest(StatusDelegate statusDelegate);
  void AddInvitedFriends(const std::vector<std::string>& userIds);
  std::vector<std::string>& LoadInviteFBIDList();
  void SaveInviteFBIDList();

  std::optional<std::vector<std::string>> inviteFBIDList_;
  std::optional<double> buffRate_;
};

// A developer's button that opens the invite request and only logs its answer.
class FacebookManagerTest : public engine::Component {
 public:
  void OnClick();
};

}  // namespace services
