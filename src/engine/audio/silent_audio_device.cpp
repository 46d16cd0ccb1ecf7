/*
 * Imitates playback with arithmetic on unscaled engine time: Play stores when a voice would end,
 * and the queries compare that with the present. Ended voices stay in the map until Stop or the
 * next Play removes them. The start counts are kept separately and outlive the voices.
 */
#include "engine/audio/silent_audio_device.h"

#include <algorithm>
#include <limits>

#include "engine/core/state.h"
#include "engine/time/time.h"

namespace engine {

SilentAudioDevice& SilentAudioDevice::Instance() { return State<SilentAudioDevice>(); }

bool SilentAudioDevice::Voice::HasEnded() const { return !paused && Time::UnscaledNow() >= end; }

int SilentAudioDevice::TimesHeard(std::string_view clip) const {
  const auto found = timesHeard_.find(clip);
  return found == timesHeard_.end() ? 0 : found->second;
}

float SilentAudioDevice::GainOf(std::string_view clip) const {
  float gain = 0;
  for (const auto& [id, voice] : voices_) {
    if (voice.clip->name == clip && IsPlaying(id)) gain = std::max(gain, voice.gain);
  }
  return gain;
}

VoiceId SilentAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
  std::erase_if(voices_, [](const auto& entry) { return entry.second.HasEnded(); });
  if (gain > 0) ++timesHeard_[clip.name];
  const double seconds = loop ? std::numeric_limits<double>::infinity() : clip.seconds;
  // Only the clip's address is kept, so the clip must outlive the voice.
  voices_.emplace(++lastVoice_, Voice{&clip, gain, Time::UnscaledNow() + seconds});
  return lastVoice_;
}

void SilentAudioDevice::SetGain(VoiceId voice, float gain) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.gain = gain;
}

void SilentAudioDevice::SetPaused(VoiceId voice, bool paused) {
  const auto found = voices_.find(voice);
  if (found == voices_.end() || found->second.HasEnded() || found->second.paused == paused) return;
  found->second.paused = paused;
  // Due to end at 12 and paused at 10, a voice stores 2; resumed at 30, it ends at 32. Repeating a
  // pause would subtract twice, hence the check above.
  found->second.end += paused ? -Time::UnscaledNow() : Time::UnscaledNow();
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && !found->second.paused && !found->second.HasEnded();
}

}  // namespace engine
