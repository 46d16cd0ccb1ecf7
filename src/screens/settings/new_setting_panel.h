// The settings screen: sound, language, the player's account and its cloud save, and the ways to
// reach us. It is not one of the hub's modal panels: it has no animation, and closing all panels
// leaves it open. The scene connects its buttons.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/config/game_config.h"
#include "screens/settings/sound_switches.h"

namespace foundation {
class TranslateTextUtil;
}
namespace services {
class MailController;
}

namespace screens {

class LangItem;

class NewSettingPanel : public engine::Component,
                        public engine::Singleton<NewSettingPanel>,
                        public SoundSwitches {
 public:
  using LangEnum = foundation::GameConfig::LangEnum;

  static constexpr char Tag[] = "NewSettingPanel";

  void Show();
  void Hide();
  bool IsOpen() const;
  // From the list of languages or the cloud save it leads back to the main area.
  void OnClickCloseBtn();

  void OnClickMusicBtn();
  void OnClickEffectBtn();
  void OnClickFacebookBtn();
  void OnClickFeedbackBtn();
  void OnClickContactBtn();
  void CopyUserIDToClipboard();

  void OnClickLangBtn();
  LangEnum tmpLangEnum() const { return tmpLangEnum_; }
  void MarkLanguage(LangEnum language);
  void OnLangConfirm();

  // The account and the cloud save, in new_setting_panel_account.cpp.
  void OnClickFBLoginBtn();
  void OnClickSaveSyncBtn();
  void UploadSave();
  void DonwloadSave();

  // The screen of the new scene fades in from black.
  static void ReloadScene();

  void Awake() override;
  void Start() override;

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<foundation::TranslateTextUtil> titleText;
  engine::Handle<engine::Node> loadingPanel;
  engine::Handle<services::MailController> mail;

  engine::Handle<engine::Node> settingArea, syncSaveItem;
  engine::Handle<engine::Label> SFXText, MusicText, LangText, FacebookText, FeedbackText,
      CustomText, FBText;
  engine::Handle<engine::Label> SFXBtnText, MusicBtnText, LangBtnText, FacebookBtnText,
      FeedbackBtnText, CustomBtnText, FBBtnText;
  engine::Handle<engine::Label> IDText, version;
  engine::Handle<engine::Image> SFXImage, MusicImage;
  engine::Sprite SFXOnSprite, SFXOffSprite, BGMOnSprite, BGMOffSprite;

  engine::Handle<engine::Node> langArea, langAreaContent, langConfirmArea;
  engine::Handle<engine::Label> langConfirmBtnText;
  engine::Template langItemTemplate;
  engine::Sprite checkedImg, uncheckedImg;

  engine::Handle<engine::Node> saveSyncArea;
  engine::Handle<engine::Label> saveSyncInfoText;
  engine::Handle<engine::Button> saveSyncSaveButton, saveSyncLoadButton;

 private:
  enum class Area { Main, Language, SaveSync };

  void ShowArea(Area area);
  void ShowSetting();
  void UpdateButtonStatus();
  void InitLangItems();
  void FadeAndReload();
  void ShowLoading();
  void HideLoading();

  void DoUpdateFBLoginBtnStatus();
  void SwitchSocialLogin();
  void OnSocialLogin(bool success);
  void EndSocialLogin(bool success);
  void ConnectSync();
  void SignInWithPlatform();
  void EndConnecting(bool isReady, std::string_view infoKey);
  void SetSyncButtons(bool tappable);
  void OnUploaded(bool success);
  void OnDownloaded(bool success);

  LangEnum tmpLangEnum_{};
  std::vector<engine::Handle<LangItem>> langItems_;
};

}  // namespace screens
