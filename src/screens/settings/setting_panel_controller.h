// The older, smaller settings panel: the two sound switches and the social page. The hub starts it
// with its modal panels, but only the developer tools open it. It remembers the switches apart from
// the settings screen, which hears of a change made here at the next scene load.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "foundation/hub/panel_controller_base.h"
#include "screens/settings/sound_switches.h"

namespace screens {

class SettingPanel : public engine::Component {
 public:
  engine::Handle<engine::Label> PanelTitle, Music, MusicStatus, Effect, EffectStatus;
  engine::Handle<engine::Button> CloseBtn, MusicBtn, EffectBtn, FacebookBtn;
  engine::Handle<engine::Node> MusicOn, MusicOff, EffectOn, EffectOff;
};

class SettingPanelController : public foundation::PanelControllerBase,
                               public engine::Singleton<SettingPanelController>,
                               public SoundSwitches {
 public:
  void OnClickMusicBtn();
  void OnClickEffectBtn();
  static void OnClickFacebookBtn();
  void OnClickCloseBtn();

  void OnLoadingSceneStart() override;
  void OnGameSceneStart() override { InitUI(); }
  engine::Node* GetPanel() override { return &settingPanel->node(); }
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<SettingPanel> settingPanel;
};

}  // namespace screens
