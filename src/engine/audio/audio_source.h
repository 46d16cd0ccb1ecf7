// Plays one clip at a time. A clip is named by its file in the assets' audio folder, without the
// ending.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
 public:
  // Starts the clip from its beginning, unless the source is switched off.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  std::string clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  // A positional source is at full volume within minDistance of the camera and fades to silence at
  // maxDistance, both in world units.
  bool positional = false;
  float minDistance = 4;
  float maxDistance = 14;

 private:
  float Gain() const;

  // Empty while nothing has been started.
  Handle<AudioDevice> device_;
  std::int64_t voice_ = 0;
  float gain_ = 0;
};

}  // namespace engine
