/*
 * Plays the settings screen as a player would and checks what can be seen, heard, opened or found
 * in the save afterwards. Play runs scripts of taps and expectations, while the C++ lines around
 * them read the game's own holders directly. Cloud sync needs a connected account first, so SignIn
 * comes before the uploads and downloads on Android, and ExpectInfo reads the outcome from the
 * panel's text. The last test carries a whole game between two save folders, with Progress giving
 * the figures that must match.
 */
#include <fmt/core.h>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "campus/research/diamond_upgrade_data.h"
#include "campus/wallet/wallet.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/save/user_info.h"
#include "platform/deployment.h"
#include "platform/device/virtual_device.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/wishes/gift_load_data.h"
#include "screens/settings/setting_panel_controller.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/cards/card_data_warpper.h"
#include "store/store_data_wrapper.h"
#include "support/game_test.h"

namespace screens {
namespace {

using campus::ShopBase;
using campus::Wallet;
using engine::SilentAudioDevice;
using foundation::GameConfig;
using testing::ElementsAre;

class SettingsTest : public support::GameTest {
 protected:
  // The gain is read rather than the switch, so a panel that shows Off while the music plays on
  // would fail.
  static bool IsMusicHeard() { return SilentAudioDevice::Instance().GainOf("music") > 0; }
  // A running count, so a test has to compare it with an earlier reading or know that it began at
  // 0.
  static int Clicks() { return SilentAudioDevice::Instance().TimesHeard("button"); }

  // The settings panel must be open already. The final wait for loadingPanel matters, because the
  // next tap would otherwise come while sign-in is still covering the screen.
  void SignIn() {
    Play(R"(tap NewSettingPanel/FBBtn
            until SignInDialog
            type ada
            tap SignInDialog/Accept
            expect FBBtnText "Sign out"
            gone loadingPanel)");
  }

  // Waits for the loading panel to go, as the text is settled only when the request has ended. The
  // expected words come from the translation table, so rewording a message does not break the
  // tests.
  void ExpectInfo(const char* key) {
    Play(fmt::format("gone loadingPanel 5\n expect saveSyncInfoText \"{}\"",
                     GameConfig::GetTranslation(key)));
  }
};

TEST_F(SettingsTest, TheSwitchesSilenceTheGameAndOutlastARestart) {
  Play("tap MainPanel/SettingBtn\n event ui_setting_click\n fits NewSettingPanel");
  EXPECT_TRUE(IsMusicHeard());
  Play("tap NewSettingPanel/MusicBtn\n event ui_setting_bgm_click s=0");
  EXPECT_FALSE(IsMusicHeard());
  // Read just before the tap: switching the effects off must itself be silent, so the count may
  // not grow by even one.
  const int clicks = Clicks();
  Play("tap NewSettingPanel/SFXBtn\n event ui_setting_sound_click s=0");
  EXPECT_EQ(Clicks(), clicks);

  Play("restart\n tap MainPanel/SettingBtn\n expect MusicBtnText Off\n expect SFXBtnText Off");
  EXPECT_FALSE(IsMusicHeard());
  EXPECT_EQ(Clicks(), 0);
  Play("tap NewSettingPanel/MusicBtn\n tap NewSettingPanel/SFXBtn");
  EXPECT_TRUE(IsMusicHeard());
  // Of the two taps only the second is heard. The music button is tapped while the effects are
  // still off, and the effects button turns them on before its own click is played.
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingsTest, TheOlderPanelWritesTheSameSwitches) {
  // Show is called on the controller directly, so the game has to be running before the first
  // script.
  game.Start();
  SettingPanelController::Instance()->Show();
  Play(R"(wait 0.5
          fits SettingPanel
          tap SettingPanel/MusicBtn
          expect SettingPanel/MusicStatus Off
          expect SettingPanel/EffectStatus On
          tap SettingPanel/CloseBtn
          gone SettingPanel)");
  EXPECT_FALSE(IsMusicHeard());
  // The other panel reads the switch in a rebuilt scene, which shows that both use the same stored
  // value and not just the same sound.
  ReloadScene();
  Play("tap MainPanel/SettingBtn\n expect MusicBtnText Off");
}

TEST_F(SettingsTest, OnlyAnotherLanguageReloadsTheScene) {
  // Closing the language list without a choice leads back to the settings and sends no event.
  // Picking German and closing sends the event, takes the panel away and brings the black mask of
  // a scene reload.
  Play(R"(tap MainPanel/SettingBtn
          tap LangBtn
          fits NewSettingPanel
          tap NewSettingPanel/CloseBtn
          until settingArea
          back
          tap ExitPanel/NoExitBtn
          gone ExitPanel
          events 0 ui_setting_language_change
          tap LangBtn
          tap langArea/German
          tap NewSettingPanel/CloseBtn
          event ui_setting_language_change l=German
          gone NewSettingPanel 3
          until BlackMask 0
          gone BlackMask 3
          restart)");
  // Read after the script's restart, so the choice must have been saved.
  EXPECT_EQ(GameConfig::CurLang(), GameConfig::LangEnum::German);
  game.Step();
  const engine::Node& rows = Find("langAreaContent");
  EXPECT_EQ(rows.ChildCount(), GameConfig::kLanguageCount);
  // The row at the top bears the name of the language whose id the text asset helper holds.
  EXPECT_EQ(rows.Child(0).Name(), GameConfig::GetLanguageName(
                                      foundation::TextAssetHelper::Instance().langConfig().langId));
}

TEST_F(SettingsTest, TheLinksCarryThePlayersId) {
  Play("tap MainPanel/SettingBtn\n tap CopyBtn\n tap NewSettingPanel/FacebookBtn\n tap CustomBtn");
  const std::string id = foundation::UserInfo::ID();
  EXPECT_EQ(platform::ThisVirtualDevice().clipboard, id);
  // ElementsAre wants exactly two addresses in the order of the taps, so copying the id must not
  // open one.
  EXPECT_THAT(platform::ThisVirtualDevice().openedUrls,
              ElementsAre(platform::Deployment().social_page_url,
                          testing::AllOf(testing::StartsWith("mailto:"), testing::HasSubstr(id))));
  Play("tap NewSettingPanel/FeedbackBtn\n gone NewSettingPanel\n until FeedbackForm/SendBtn");
}

TEST_F(SettingsTest, TheCloudSaveNeedsAnAccountAndReportsFailures) {
  // A cancelled sign-in leaves the player without an account, and the sync page shows the same
  // text as after a refused save.
  Play("tap MainPanel/SettingBtn\n tap FBBtn\n tap SignInDialog/Cancel\n tap SaveSyncBtn");
  ExpectInfo("setting_sync_des3_android");
  Play("fits NewSettingPanel\n tap saveSyncSaveButton");
  ExpectInfo("setting_sync_des3_android");

  // On the sync page the close button leads back to the settings, where SignIn finds its button.
  // The 40 diamonds are what the end of the test looks for in the save.
  Play("tap NewSettingPanel/CloseBtn\n diamonds 40");
  SignIn();
  Play("tap SaveSyncBtn");
  ExpectInfo("setting_sync_des4_android");
  // Nothing was uploaded yet.
  Play("tap saveSyncLoadButton");
  ExpectInfo("setting_sync_fail");
  Play("tap saveSyncSaveButton");
  ExpectInfo("setting_sync_success");
  // The backend call is made to fail after a good upload, so the text must change from success to
  // failure. The local save still holds 40 diamonds afterwards.
  Play("fail backend.put\n tap saveSyncSaveButton");
  ExpectInfo("setting_sync_fail");
  Play(R"(saved Diamond 40
          tap NewSettingPanel/CloseBtn
          tap FBBtn
          event ui_setting_logout_click
          expect FBBtnText "Sign in")");
}

TEST_F(SettingsTest, AnIPhoneConnectsThroughItsGameService) {
  // Set before the first Play, so the game starts on this kind of device. No sign-in dialog is
  // played here; the sync page alone has to connect.
  game.options.device.kind = platform::PlatformKind::IPhone;
  Play("tap MainPanel/SettingBtn\n tap SaveSyncBtn");
  ExpectInfo("setting_sync_des4_ios");
  // The failure is set up after the restart and before the sync page is opened, where the
  // connection is needed.
  Play("restart\n fail game_service.authenticate\n tap MainPanel/SettingBtn\n tap SaveSyncBtn");
  ExpectInfo("setting_sync_des3_ios");
}

// One figure from each holder of saved values.
std::vector<double> Progress() {
  // The factor 1.0 turns integers into doubles, which the braces would otherwise reject as
  // narrowing. Money is left out because the test allows it a margin, and these figures are
  // compared exactly.
  return {Wallet::Diamond(),
          1.0 * campus::CityChain::HasUnlockCityNum(),
          1.0 * ShopBase::HasUnlockNum(),
          1.0 * ShopBase::ShopList().front()->GetCurrentProductLevel(),
          1.0 * campus::DiamondUpgradeData::Instance().GetCurrentLevel(0),
          1.0 * rewards::QuestController::Instance().hasFinishQuestNum(),
          1.0 * rewards::MainADData::Instance().HasWatchADNum(),
          1.0 * rewards::GiftLoadData::Instance().HasWatchADNum(),
          store::CardDataWarpper::GetBonus(store::Card::CardType::LessonSpeed, 0),
          1.0 * UserGuideController::Instance()->StepStore_IsFinish(),
          1.0 * static_cast<int>(GameConfig::CurLang())};
}

TEST_F(SettingsTest, AGameUploadedFromOneFolderIsDownloadedIntoAnother) {
  game.options.miscSettings.clear();
  Play("plant Step1_IsFinishStatus 1\n money 1e15\n diamonds 5000");
  // From here to the language, each holder is moved off the value it has in a new game, so that
  // the upload has something to prove.
  campus::CityChain::SetHasUnlockCityNum(2);
  ShopBase::ShopList().at(1)->Unlock(true);
  ShopBase::ShopList().front()->status.item_1_level = 33;
  campus::DiamondUpgradeData::Instance().Upgrade(0);
  rewards::QuestController::Instance().SetHasFinishQuestNum(1);
  rewards::MainADData::Instance().OnFinishWatchAdTrigger();
  rewards::GiftLoadData::Instance().AddWatchADNum();
  store::StoreDataWrapper::AddCardNumByTwenty("lesson_speed0");
  UserGuideController::Instance()->StepStore_SetFinish();
  GameConfig::SetCurLang(GameConfig::LangEnum::German);
  Play("tap MainPanel/SettingBtn\n tap NewSettingPanel/MusicBtn");
  SignIn();
  Play("tap SaveSyncBtn\n tap saveSyncSaveButton");
  ExpectInfo("setting_sync_success");
  const std::vector<double> uploaded = Progress();

  Play("quit");
  // Another folder means another, empty save, while the account and its backup remain. The folder
  // can change only between quit and start.
  game.options.folder += "-second";
  Play("plant Step1_IsFinishStatus 1\n start\n wait 30\n tap MainPanel/SettingBtn");
  // Every figure must differ before the download. One that was equal already would pass the later
  // comparison without having been restored.
  EXPECT_THAT(Progress(), testing::Pointwise(testing::Ne(), uploaded));
  SignIn();
  Play("tap SaveSyncBtn\n tap saveSyncLoadButton\n gone NewSettingPanel 5\n gone BlackMask 3");

  // The first pass looks at the running scene after the download, the second at what a killed game
  // reads back from disk.
  for (const char* then : {"wait 1", "kill"}) {
    SCOPED_TRACE(then);
    Play(then);
    EXPECT_EQ(Progress(), uploaded);
    // The margin is a thousandth of the sum, 1e12 of 1e15, which leaves room for money earned
    // meanwhile.
    EXPECT_NEAR(Wallet::Money(), 1e15, 1e12);
    EXPECT_FALSE(IsMusicHeard());
    Play("until Classroom2 0");
  }
}

}  // namespace
}  // namespace screens
