/*
 * Turns typed names into accounts and invites, running each operation as a named call that may end
 * in a fault. Signing in and inviting share one path, Ask, which opens a name dialog and hands on
 * the typed text. The signed-in id is kept in a file, from which Init restores it at the next
 * start. Init has to come before the first dialog, because it stores the callback that hears when
 * the game is covered.
 */
#include "platform/social/local_social_client.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace platform {
namespace {

// Keeps the player signed in from one start to the next.
constexpr char kAccountFile[] = "social.account";
constexpr char kAccept[] = "Accept";

// Blanks around a name and the case of its Latin letters make no other account.
std::string UserIdOf(std::string name) {
  name.erase(0, name.find_first_not_of(' '));
  // A name of blanks only is already empty here. npos + 1 then wraps to 0, and erasing from 0 in
  // an empty string is allowed.
  name.erase(name.find_last_not_of(' ') + 1);
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return name;
}

SocialClient::UserIds UserIdsOf(const std::string& commaSeparatedNames) {
  SocialClient::UserIds ids;
  std::istringstream names(commaSeparatedNames);
  for (std::string name; std::getline(names, name, ',');) {
    std::string id = UserIdOf(name);
    // "Ann, bob,,ANN" gives "ann" and "bob": the empty piece is dropped, and a repeated id keeps
    // its first place.
    if (!id.empty() && std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
  }
  return ids;
}

// The dialog's texts are the translations of `keyPrefix` and an ending each.
DialogRequest NameDialog(std::string name, const std::string& keyPrefix) {
  return {.name = std::move(name),
          .title = {keyPrefix + "_title"},
          .text = {keyPrefix + "_desc"},
          .fieldHint = DialogText{keyPrefix + "_hint"},
          .buttons = {{kAccept, {keyPrefix + "_btn"}, DialogButton::Style::Accept},
                      {"Cancel", {"dialog_cancel"}, DialogButton::Style::Refuse}},
          .standIn = true};
}

}  // namespace

void LocalSocialClient::Init(engine::Callback<> complete, engine::Callback<bool> gameShown) {
  gameShown_ = std::move(gameShown);
  calls_.Start(kInitCall, [this, complete](const ServiceCalls::Fault& fault) {
    initialized_ = !fault;
    const auto kept = folder_.Read(kAccountFile);
    // Signs in before `complete` runs, so its handler can already read the token. The file holds
    // the id alone, so the restored token has no permissions.
    if (initialized_ && kept) SignIn(std::string(AsText(*kept)), {});
    complete();
  });
}

void LocalSocialClient::GetAppLink(engine::Callback<const AppLink&> answer) {
  calls_.Start(kAppLinkCall, [this, answer](const ServiceCalls::Fault& fault) {
    answer(fault ? AppLink{fault->message, {}} : appLink);
  });
}

void LocalSocialClient::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                 engine::Callback<> finished) {
  Ask(kLogInCall, NameDialog("SignInDialog", "social_sign_in"), [=, this](const std::string& name) {
    SignIn(UserIdOf(name), permissions);
    try {
      // After a cancelled dialog this is still the earlier token, if there was one, and the same
      // id is written again.
      if (token_) folder_.Write(kAccountFile, AsBytes(token_->userId));
    } catch (const std::system_error& error) {
      engine::Log::Warning("The sign-in will not outlast this run: {}", error.what());
    }
    finished();
  });
}

void LocalSocialClient::LogOut() {
  token_.reset();
  folder_.Remove(kAccountFile);
}

void LocalSocialClient::AppRequest(std::string message, engine::Callback<const UserIds&> answer) {
  DialogRequest dialog = NameDialog("InviteDialog", "social_invite");
  dialog.text.arguments = {std::move(message)};
  Ask(kAppRequestCall, dialog, [answer](const std::string& names) { answer(UserIdsOf(names)); });
}

void LocalSocialClient::Ask(const char* call, const DialogRequest& dialog,
                            const std::function<void(const std::string&)>& typed) {
  calls_.Start(call, [=, this](const ServiceCalls::Fault& fault) {
    if (fault) return typed("");
    // A fault returns before this line, so the game hears that it is covered only when a dialog
    // follows.
    gameShown_(false);
    const auto closed = [this, typed](const DialogAnswer& answer) {
      // The game is reported visible again before the answer is handled.
      gameShown_(true);
      typed(answer.button == kAccept ? answer.field : "");
    };
    ShowDialog(dialog, {this, closed});
  });
}

void LocalSocialClient::SignIn(const std::string& userId, std::vector<std::string> permissions) {
  // An empty id changes nothing, so a cancelled sign-in leaves an earlier one in force. The id
  // "ann" gets the token "local:ann".
  if (!userId.empty()) token_ = {userId, "local:" + userId, std::move(permissions)};
}

}  // namespace platform
