/*
 * Runs the settings screen as one canvas with three areas, of which ShowArea shows one at a time.
 * Awake registers the screen, fills in the fixed texts and hides it; Start draws the switches and
 * builds the language rows. A tap on a language only marks it, and OnLangConfirm makes it the
 * current one. Both a new language and a downloaded save end in FadeAndReload, which saves, fades
 * to black and lets ReloadScene load the game scene afresh.
 */
#include "screens/settings/new_setting_panel.h"

#include <utility>

#include "campus/students/student_save.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/config/translate_text_util.h"
#include "foundation/hub/black_mask.h"
#include "foundation/save/user_info.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/startup/game_loader.h"
#include "platform/device/device.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/offline/offline_panel_controller.h"
#include "screens/areas/panel_texts.h"
#include "screens/settings/lang_item.h"
#include "screens/settings/social_page.h"
#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/support/feed_back_panel_controller.h"
#include "services/support/mail.h"

namespace screens {
using namespace engine;
using foundation::BlackMask;
using foundation::GameConfig;
using foundation::PlaySFX;
using foundation::SFXType;
using foundation::TextAssetHelper;
using services::Analytics;

namespace {

constexpr float kFadeSeconds = 2;
constexpr double kLoginCaptionDelaySeconds = 0.2;
// The same in every language.
constexpr char kGoCaption[] = "GO";

// Carries one fact from the old scene to the new one, where a different panel object reads it:
// ReloadScene sets it, and the next Start clears it.
struct Reload {
  bool IsGameSceneStartFromChangeSetting = false;
};

// The new scene stores nothing before the end of its first frame, and until a save the exams that
// began since the last one are known only to the record in memory. So a reload saves as leaving
// the game does, when the fade begins and again when it ends, since the campus runs on behind it.
void SaveBeforeTheSceneGoes() {
  // First the flush, which takes the paid exams out of the file before it stores their fees.
  platform::Prefs().Flush();
  campus::StudentSave::Save();
}

// Until the remote config is ready the answer is no, and the && keeps Instance() from being asked.
// ShowSetting asks again on each visit, so a config that arrives late still brings the row up.
bool IsCloudSaveOffered() {
  using services::RemoteConfigManager;
  return RemoteConfigManager::isInited() &&
         RemoteConfigManager::Instance()->GetBooleanValue("sync_save_new");
}

}  // namespace

void NewSettingPanel::Awake() {
  RegisterInstance();
  Translate({{SFXText, "setting_effect"},
             {MusicText, "setting_music"},
             {LangText, "setting_language"},
             {FacebookText, "setting_facebook"},
             {FeedbackText, "setting_feedback"},
             {CustomText, "setting_mail"},
             {langConfirmBtnText, "no_ad_ok"}});
  IDText->SetText("ID:" + foundation::UserInfo::ID());
  version->SetText(platform::ThisDevice().AppVersion());
  Hide();
}

void NewSettingPanel::Start() {
  UpdateButtonStatus();
  InitLangItems();
  // Read and cleared in one step, so that a later scene load from elsewhere does not fade in as
  // well.
  if (std::exchange(State<Reload>().IsGameSceneStartFromChangeSetting, false)) {
    BlackMask::Instance()->PlayAnimFromBlack(kFadeSeconds);
  }
}

// The mark starts at the language in use. Closing the list without a tap therefore finds nothing
// to change in OnLangConfirm.
void NewSettingPanel::Show() {
  canvas->SetEnabled(true);
  MarkLanguage(GameConfig::CurLang());
  ShowSetting();
}

// Returns to the main area behind the disabled canvas, which also takes the loading layer away.
void NewSettingPanel::Hide() {
  canvas->SetEnabled(false);
  ShowSetting();
}

bool NewSettingPanel::IsOpen() const { return canvas->Enabled(); }

// Closing the language list counts as confirming it. With a new language OnLangConfirm starts the
// fade, and ShowSetting then puts the main area behind it; with the current one it merely leads
// back.
void NewSettingPanel::OnClickCloseBtn() {
  if (settingArea->ActiveSelf()) {
    Hide();
  } else {
    OnLangConfirm();
    ShowSetting();
  }
  PlaySFX(SFXType::button);
}

// Ends by hiding the loading layer, so whoever wants that layer in the new area has to call
// ShowLoading afterwards, as OnClickSaveSyncBtn does. The title is picked by position: SaveSync is
// 2 and gives "setting_sync_title". A new area needs its key at the same place in the array.
void NewSettingPanel::ShowArea(Area area) {
  // In the order of Area.
  constexpr std::array kTitleKeys = {"setting_title", "setting_language", "setting_sync_title"};
  settingArea->SetActive(area == Area::Main);
  langArea->SetActive(area == Area::Language);
  langConfirmArea->SetActive(area == Area::Language);
  saveSyncArea->SetActive(area == Area::SaveSync);
  titleText->translateKey = kTitleKeys[static_cast<std::size_t>(area)];
  titleText->Refresh();
  HideLoading();
}

void NewSettingPanel::ShowSetting() {
  ShowArea(Area::Main);
  syncSaveItem->SetActive(IsCloudSaveOffered());
  CallLater(this, kLoginCaptionDelaySeconds, [this] { DoUpdateFBLoginBtnStatus(); });
}

void NewSettingPanel::ShowLoading() { loadingPanel->SetActive(true); }

void NewSettingPanel::HideLoading() { loadingPanel->SetActive(false); }

// Runs at Start and after a tap on a switch, but not in Show. The language name needs no redraw of
// its own, because a change of language reloads the scene.
void NewSettingPanel::UpdateButtonStatus() {
  Translate({{SFXBtnText, StatusKey(GetStatusSFX())}, {MusicBtnText, StatusKey(GetStatusBGM())}});
  SFXImage->sprite = GetStatusSFX() ? SFXOnSprite : SFXOffSprite;
  MusicImage->sprite = GetStatusBGM() ? BGMOnSprite : BGMOffSprite;
  LangBtnText->SetText(TextAssetHelper::Instance().localLangName());
  for (const auto& caption : {FacebookBtnText, FeedbackBtnText, CustomBtnText}) {
    caption->SetText(kGoCaption);
  }
}

void NewSettingPanel::OnClickMusicBtn() {
  FlipMusic();
  UpdateButtonStatus();
}

void NewSettingPanel::OnClickEffectBtn() {
  FlipEffects();
  UpdateButtonStatus();
}

void NewSettingPanel::OnClickFacebookBtn() {
  PlaySFX(SFXType::button);
  OpenSocialPage();
}

void NewSettingPanel::OnClickFeedbackBtn() {
  Hide();
  services::FeedBackPanelController::Instance()->Show();
  PlaySFX(SFXType::button);
  PlaySFX(SFXType::panel);
  Analytics::CreateEvent("ui_setting_feedback_click").Send();
}

void NewSettingPanel::OnClickContactBtn() {
  Analytics::CreateEvent("ui_setting_mail_click").Send();
  mail->Send();
}

void NewSettingPanel::CopyUserIDToClipboard() {
  platform::ThisDevice().CopyToClipboard(foundation::UserInfo::ID());
}

// The language in use comes first and the rest keep the order of LangConfigs: with A, B, C and B
// in use the rows are B, A, C. The check in the loop keeps B from appearing twice.
void NewSettingPanel::InitLangItems() {
  const TextAssetHelper& assets = TextAssetHelper::Instance();
  const auto addRow = [this](const TextAssetHelper::LangConfig& config) {
    Node& row =
        langAreaContent->Instantiate(langItemTemplate, GameConfig::GetLanguageName(config.langId));
    langItems_.emplace_back(row.Get<LangItem>())->Init(config);
  };
  addRow(assets.langConfig());
  for (const auto& config : assets.LangConfigs) {
    if (config.langId != assets.langConfig().langId) addRow(config);
  }
}

void NewSettingPanel::OnClickLangBtn() {
  Analytics::CreateEvent("ui_setting_language_click").Send();
  ShowArea(Area::Language);
}

// Changes only the mark; the game's language stays as it is until OnLangConfirm. Rows built at
// Start compare themselves with the initial value of tmpLangEnum_, and the first Show puts their
// marks right.
void NewSettingPanel::MarkLanguage(LangEnum language) {
  tmpLangEnum_ = language;
  for (const auto& item : langItems_) item->UpdateUI();
}

// The language is set before its translation is loaded. Texts already on the screen are not
// translated again here; the new scene's Awake does that.
void NewSettingPanel::OnLangConfirm() {
  if (tmpLangEnum_ == GameConfig::CurLang()) {
    ShowSetting();
    return;
  }
  GameConfig::SetCurLang(tmpLangEnum_);
  GameConfig::LoadTranslation();
  Analytics::CreateEvent("ui_setting_language_change")
      .Record("l", GameConfig::GetLanguageName(tmpLangEnum_))
      .Send();
  FadeAndReload();
}

// Subscribes before the fade starts. AddUnique keeps a second call during the fade from adding
// ReloadScene again.
void NewSettingPanel::FadeAndReload() {
  SaveBeforeTheSceneGoes();
  BlackMask::Instance()->OnAnimToBlackComplete.AddUnique(this, &NewSettingPanel::ReloadScene);
  BlackMask::Instance()->PlayAnimToBlack(kFadeSeconds);
}

// Called once the screen is black. The time stamp is recorded ahead of the save, so that the flush
// can take it along.
void NewSettingPanel::ReloadScene() {
  rewards::OfflinePanelController::Instance()->RecordExitGameTimeStamp();
  SaveBeforeTheSceneGoes();
  Scenes::Load(foundation::kGameSceneName);
  // The new panel's Start has to run after this line, or it would miss the flag and skip the fade
  // from black.
  State<Reload>().IsGameSceneStartFromChangeSetting = true;
}

}  // namespace screens
