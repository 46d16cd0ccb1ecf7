// Plays nothing, but for as long as the clips would last in engine time. It serves machines without
// sound and runs without a window, where tests can ask it what would have been heard.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
 public:
  static SilentAudioDevice& Instance();

  // How often the clip was started neither muted nor out of earshot.
  int TimesHeard(std::string_view clip) const;
  // The gain at which the clip sounds right now; 0 when it does not.
  float GainOf(std::string_view clip) const;

  VoiceId Play(const AudioClip& clip, bool loop, float gain) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void SetGain(VoiceId voice, float gain) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  struct Voice {
    const AudioClip* clip;
    float gain;
    // Engine time of the end; while paused, the seconds left.
    double end;
    bool paused = false;

    bool HasEnded() const;
  };

  std::map<VoiceId, Voice> voices_;
  std::map<std::string, int, std::less<>> timesHeard_;
  VoiceId lastVoice_ = 0;
};

}  // namespace engine
