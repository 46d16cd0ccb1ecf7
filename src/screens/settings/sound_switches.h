// The saved switches of the music and the effects. Both settings panels have a pair, and each pair
// reads a switch once and then remembers it.
#pragma once

#include <optional>

namespace screens {

class SoundSwitches {
 public:
  bool GetStatusBGM();
  bool GetStatusSFX();
  // These save the switch and tell the sound controller.
  void SetStatusBGM(bool isOpen);
  void SetStatusSFX(bool isOpen);

 protected:
  // What a tap on a switch does, but for redrawing it.
  void FlipMusic();
  void FlipEffects();
  // The translation key of a switch's caption.
  static const char* StatusKey(bool isOpen) { return isOpen ? "setting_on" : "setting_off"; }

 private:
  std::optional<bool> BGM_setting_;
  std::optional<bool> SFX_setting_;
};

}  // namespace screens
