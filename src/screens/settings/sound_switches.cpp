/*
 * Keeps each sound switch in step in three places: the saved number, the remembered value and the
 * sound controller. A flip reads the switch, turns it round, reports the new state and passes it
 * to the setter, which updates all three. Redrawing is left to the panel that was tapped.
 */
#include "screens/settings/sound_switches.h"

#include "engine/core/log.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/sound/sound_controller.h"
#include "services/analytics/analytics.h"

namespace screens {
using foundation::SoundController;
using services::Analytics;

namespace {

constexpr char kMusicKey[] = "BGM_setting";
constexpr char kEffectsKey[] = "SFX_setting";
constexpr int kOn = 1;
constexpr int kOff = 0;

int Saved(bool isOpen) { return isOpen ? kOn : kOff; }

// The store is asked only while known is empty. A switch that was never saved counts as on, and of
// the saved numbers only 1 does.
bool Read(std::optional<bool>& known, const char* key) {
  if (!known) known = foundation::ReadSavedInt(key, kOn) == kOn;
  return *known;
}

}  // namespace

bool SoundSwitches::GetStatusBGM() { return Read(BGM_setting_, kMusicKey); }

bool SoundSwitches::GetStatusSFX() { return Read(SFX_setting_, kEffectsKey); }

// Updates the remembered value along with the saved one, since Read would otherwise go on
// returning the old state.
void SoundSwitches::SetStatusBGM(bool isOpen) {
  foundation::UserSaveManager::SetInt(kMusicKey, Saved(isOpen));
  BGM_setting_ = isOpen;
  isOpen ? SoundController::Instance()->PlayBGM() : SoundController::Instance()->StopBGM();
}

void SoundSwitches::SetStatusSFX(bool isOpen) {
  foundation::UserSaveManager::SetInt(kEffectsKey, Saved(isOpen));
  SFX_setting_ = isOpen;
  isOpen ? SoundController::Instance()->UnmuteSFX() : SoundController::Instance()->MuteSFX();
}

// The event carries the state after the tap: music that was on is reported with 0.
void SoundSwitches::FlipMusic() {
  engine::Log::Info("OnClickMusicBtn");
  const bool isOpen = !GetStatusBGM();
  Analytics::CreateEvent("ui_setting_bgm_click").Record("s", Saved(isOpen)).Send();
  SetStatusBGM(isOpen);
  foundation::PlaySFX(foundation::SFXType::button);
}

void SoundSwitches::FlipEffects() {
  engine::Log::Info("OnClickEffectBtn");
  const bool isOpen = !GetStatusSFX();
  Analytics::CreateEvent("ui_setting_sound_click").Record("s", Saved(isOpen)).Send();
  SetStatusSFX(isOpen);
  // Played after the switch is set, so the click already follows the new setting.
  foundation::PlaySFX(foundation::SFXType::button);
}

}  // namespace screens
