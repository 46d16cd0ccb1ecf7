// Where AudioSources send their sound. The App starts with a SilentAudioDevice; a Window puts the
// machine's speakers in its place when there are any.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/object.h"

namespace engine {

// Names one playing of a clip. Calls about one that has ended do nothing.
using VoiceId = std::int64_t;

struct AudioClip {
  std::string name;
  // Empty when the assets hold no such clip.
  std::filesystem::path file;
  double seconds = 0;

  // A missing clip is logged once and then plays as silence.
  static const AudioClip& Named(const std::string& name);
};

class AudioDevice : public Object {
 public:
  static AudioDevice& Current();

  // The gain runs from 0 to 1.
  virtual VoiceId Play(const AudioClip& clip, bool loop, float gain) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // Neither ended nor paused.
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
