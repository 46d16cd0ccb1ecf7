// The half of the settings screen that waits for outside services: signing in and the cloud save.

#include "campus/areas/area_base.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/save/storage_manager.h"
#include "platform/device/device.h"
#include "screens/areas/panel_texts.h"
#include "screens/settings/downloaded_game.h"
#include "screens/settings/new_setting_panel.h"
#include "services/analytics/analytics.h"
#include "services/cloud_save/remote_save.h"
#include "services/login/login.h"
#include "services/social/facebook_manager.h"

namespace screens {
using namespace engine;
using services::Analytics;
using services::FacebookManager;
using services::Login;
using services::RemoteSave;

namespace {

const char* OutcomeKey(bool success) {
  return success ? "setting_sync_success" : "setting_sync_fail";
}

}  // namespace

void NewSettingPanel::DoUpdateFBLoginBtnStatus() {
  Translate({{FBBtnText, FacebookManager::IsLoggedIn() ? "setting_logout" : "setting_login"}});
}

// The loading layer stays up until EndSocialLogin. The bool from the wait is not looked at, so
// SwitchSocialLogin runs whatever it says.
void NewSettingPanel::OnClickFBLoginBtn() {
  Log::Info("{} OnClickFBLoginBtn", Tag);
  ShowLoading();
  Login::Instance()->WaitForPlayFabInitComplete({this, [this](bool) { SwitchSocialLogin(); }});
}

// One button serves both ways, and the state is asked only now, after the wait. Logging out takes
// one step to EndSocialLogin, logging in takes two, by way of OnSocialLogin.
void NewSettingPanel::SwitchSocialLogin() {
  Log::Info("{} logged in: {}", Tag, FacebookManager::IsLoggedIn());
  if (FacebookManager::IsLoggedIn()) {
    Analytics::CreateEvent("ui_setting_logout_click").Send();
    FacebookManager::Instance()->Logout({this, &NewSettingPanel::EndSocialLogin});
  } else {
    Analytics::CreateEvent("ui_setting_login_click").Send();
    FacebookManager::Instance()->Login({this, &NewSettingPanel::OnSocialLogin});
  }
}

// The social network's own login comes first and the game account's login with it second. If the
// first fails, the second is skipped and the attempt ends at once.
void NewSettingPanel::OnSocialLogin(bool success) {
  Log::Info("{} social login: {}", Tag, success);
  if (success) {
    Login::Instance()->LoginWithFacebook({this, &NewSettingPanel::EndSocialLogin});
  } else {
    EndSocialLogin(false);
  }
}

// Each way through a login or logout ends here. The caption is taken from FacebookManager and not
// from success, so after a failure it still shows the state that really holds.
void NewSettingPanel::EndSocialLogin(bool success) {
  Log::Info("{} account changed: {}", Tag, success);
  DoUpdateFBLoginBtnStatus();
  HideLoading();
}

// ShowArea hides the loading layer, so ShowLoading has to come after it. The buttons stay locked
// and the text empty until EndConnecting reports how the connection went.
void NewSettingPanel::OnClickSaveSyncBtn() {
  Analytics::CreateEvent("ui_setting_language_click").Send();
  ShowArea(Area::SaveSync);
  SetSyncButtons(false);
  saveSyncInfoText->SetText("");
  ShowLoading();
  Log::Info("ShowLoading();");
  Login::Instance()->WaitForPlayFabInitComplete({this, [this](bool) { ConnectSync(); }});
}

// Finds an account for the cloud save in three cases. Without a Facebook login it goes straight to
// the platform's sign-in; with the game account already on Facebook it is ready; otherwise it logs
// the account in with Facebook first, and a failure there falls back to the platform's sign-in.
void NewSettingPanel::ConnectSync() {
  const auto connect = [this](bool isLinked) {
    isLinked ? EndConnecting(true, "setting_sync_des4_android") : SignInWithPlatform();
  };
  if (!FacebookManager::IsLoggedIn()) {
    connect(false);
  } else if (Login::Instance()->isLoginWithFacebook()) {
    connect(true);
  } else {
    Login::Instance()->LoginWithFacebook({this, connect});
  }
}

// Only the iPhone kind goes on to a sign-in here. Any other device ends with the buttons locked
// and a text in their place.
void NewSettingPanel::SignInWithPlatform() {
  if (platform::ThisDevice().Kind() != platform::PlatformKind::IPhone) {
    EndConnecting(false, "setting_sync_des3_android");
    return;
  }
  const auto answer = [this](bool success) {
    Log::Info("Login Callback {}", success);
    EndConnecting(success, success ? "setting_sync_des4_ios" : "setting_sync_des3_ios");
  };
  Login::Instance()->InitUserSocialAccount({this, answer});
}

// The common end of each connecting path: it sets the text, unlocks the buttons only when ready,
// and takes away the loading layer that OnClickSaveSyncBtn put up.
void NewSettingPanel::EndConnecting(bool isReady, std::string_view infoKey) {
  Translate({{saveSyncInfoText, infoKey}});
  SetSyncButtons(isReady);
  HideLoading();
}

void NewSettingPanel::SetSyncButtons(bool tappable) {
  saveSyncSaveButton->interactable = tappable;
  saveSyncLoadButton->interactable = tappable;
}

// The running game is written to local storage first, so that the upload does not send an older
// state.
void NewSettingPanel::UploadSave() {
  ShowLoading();
  foundation::StorageManager::Instance()->SaveAllData(true);
  campus::AreaBase::SaveAllStatusToLocal();
  RemoteSave::Instance()->UploadSave({this, &NewSettingPanel::OnUploaded});
}

// The buttons are left as they were, so a failed upload can be tried again without reopening the
// area.
void NewSettingPanel::OnUploaded(bool success) {
  success ? Log::Info("Upload Success") : Log::Error("Upload Failed");
  Translate({{saveSyncInfoText, OutcomeKey(success)}});
  HideLoading();
}

void NewSettingPanel::DonwloadSave() {
  ShowLoading();
  RemoteSave::Instance()->DownloadSave({this, &NewSettingPanel::OnDownloaded});
}

void NewSettingPanel::OnDownloaded(bool success) {
  if (success) {
    Log::Info("Download Success");
    // FadeAndReload flushes and saves as its first step, so the downloaded values have to be taken
    // over by then.
    AdoptDownloadedGame();
    // The loading layer stays until the scene is gone.
    FadeAndReload();
  } else {
    Log::Error("Download Failed");
    HideLoading();
  }
  // Reached on both paths; after a success the text is set while the screen is already fading.
  Translate({{saveSyncInfoText, OutcomeKey(success)}});
}

}  // namespace screens
