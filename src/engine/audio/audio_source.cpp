/*
 * Holds at most one voice on an audio device. Play ends the old voice and remembers the device
 * that took the new one, so later calls reach that device even if another has become current.
 * LateUpdate recomputes the gain and passes it on only when it has changed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (clip.empty() || !Enabled() || !node().ActiveInHierarchy()) return;
  device_ = AudioDevice::Current();
  gain_ = Gain();
  voice_ = device_->Play(AudioClip::Named(clip), loop, gain_);
}

void AudioSource::Stop() {
  if (device_) device_->Stop(voice_);
  device_ = nullptr;
}

void AudioSource::Pause() {
  if (device_) device_->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (device_) device_->SetPaused(voice_, false);
}

bool AudioSource::IsPlaying() const { return device_ && device_->IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  if (!device_) return;
  const float gain = Gain();
  if (std::exchange(gain_, gain) != gain) device_->SetGain(voice_, gain);
}

float AudioSource::Gain() const {
  const float gain = mute ? 0 : Clamp01(volume);
  const Camera* camera = positional ? Camera::Main().Get() : nullptr;
  if (!camera) return gain;
  const float distance = Distance(node().Position(), camera->node().Position());
  if (distance <= minDistance) return gain;
  // A linear fade: at distance 9, with limits 4 and 14, the factor is (14 - 9) / (14 - 4), half
  // the gain.
  return distance < maxDistance ? gain * (maxDistance - distance) / (maxDistance - minDistance) : 0;
}

}  // namespace engine
