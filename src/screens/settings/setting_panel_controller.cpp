/*
 * Connects the small settings panel's buttons to the shared sound switches and redraws both
 * switches after a tap. Registration and the first read of the switches happen in the loading
 * scene, and InitUI follows when the game scene starts. Saving, reporting and the sound itself are
 * left to SoundSwitches.
 */
#include "screens/settings/setting_panel_controller.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/sound/sound_controller.h"
#include "screens/areas/panel_texts.h"
#include "screens/settings/social_page.h"

namespace screens {

void SettingPanelController::OnLoadingSceneStart() {
  RegisterInstance();
  // Called for their effect, not their result: the first read fills the remembered values that
  // UpdateUI uses later.
  GetStatusBGM();
  GetStatusSFX();
}

// Meant to run once for a view. The handlers are added, so a second run would make one tap flip a
// switch twice and leave it where it was.
void SettingPanelController::InitUI() {
  const SettingPanel& view = *settingPanel;
  view.MusicBtn->onClick.Add(this, &SettingPanelController::OnClickMusicBtn);
  view.EffectBtn->onClick.Add(this, &SettingPanelController::OnClickEffectBtn);
  view.CloseBtn->onClick.Add(this, &SettingPanelController::OnClickCloseBtn);
  view.FacebookBtn->onClick.Add(this, &SettingPanelController::OnClickFacebookBtn);
  Translate({{view.PanelTitle, "setting_title"},
             {view.Music, "setting_music"},
             {view.Effect, "setting_effect"}});
  UpdateUI();
}

// Each switch has a node for on and one for off, and exactly one of the pair is active.
void SettingPanelController::UpdateUI() {
  const SettingPanel& view = *settingPanel;
  view.MusicOn->SetActive(GetStatusBGM());
  view.MusicOff->SetActive(!GetStatusBGM());
  view.EffectOn->SetActive(GetStatusSFX());
  view.EffectOff->SetActive(!GetStatusSFX());
  Translate({{view.MusicStatus, StatusKey(GetStatusBGM())},
             {view.EffectStatus, StatusKey(GetStatusSFX())}});
}

void SettingPanelController::OnClickMusicBtn() {
  FlipMusic();
  UpdateUI();
}

void SettingPanelController::OnClickEffectBtn() {
  FlipEffects();
  UpdateUI();
}

void SettingPanelController::OnClickFacebookBtn() { OpenSocialPage(); }

void SettingPanelController::OnClickCloseBtn() {
  Hide();
  foundation::PlaySFX(foundation::SFXType::button);
}

}  // namespace screens
