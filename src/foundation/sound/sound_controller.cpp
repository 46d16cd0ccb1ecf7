/*
 * Drives one music source and a ring of effect sources, and forwards campus sounds to
 * Sound3DComponent by id. OnGameSceneStart brings music and effects in line with the player's
 * switches, and the video callbacks mute and restore them. The switches are read through
 * SoundSwitchesPort at each use and not stored here, while muting is a flag on each source.
 */
#include "foundation/sound/sound_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "foundation/ports.h"
#include "foundation/sound/sound_3d_component.h"

namespace foundation {
namespace {

using namespace engine;

bool IsMusicOn() { return Use<SoundSwitchesPort>().GetStatusBGM(); }

bool AreEffectsOn() { return Use<SoundSwitchesPort>().GetStatusSFX(); }

void PlayInCampus(std::string_view id) {
  if (Sound3DComponent* sound = Sound3DComponent::GetInstance(id)) sound->Play();
}

}  // namespace

// Needs a SoundController that is already awake.
void PlaySFX(SFXType type) { SoundController::Instance()->PlaySFX(type); }

std::string SoundController::GetEnvironmentSFXClip(EnvironmentSFXType type) {
  return Instance() ? Instance()->EnvironmentSFXAudioClips.at(static_cast<std::size_t>(type)) : "";
}

void SoundController::Start() {
  BGMAudioSource->clip = BGMAudioClip;
  BGMAudioSource->loop = true;
}

void SoundController::OnGameSceneStart() {
  PlayBGM();
  // The controller outlives the scene, so this method runs again; the flag keeps the listeners
  // from being added twice.
  if (!std::exchange(listensToVideos_, true)) {
    Use<AdsPort>().AddVideoListeners({this, &SoundController::OnVideoOpen},
                                     {this, &SoundController::OnVideoClose});
  }
  // Both ways, because a cloud download may have flipped a switch.
  if (!IsMusicOn()) StopBGM();
  AreEffectsOn() ? UnmuteSFX() : MuteSFX();
}

void SoundController::PlaySFXByIndex(int clipIndex) {
  std::size_t& index = currentSFXPlayingAudioSourceIndex_;
  // Only one step is taken. With three sources and index 2 busy, the effect goes to source 0 and
  // replaces the clip there. `at` also throws on an empty list before the modulo could divide by
  // zero.
  if (SFXAudioSources.at(index)->IsPlaying()) index = (index + 1) % SFXAudioSources.size();
  SFXAudioSources[index]->clip = SFXAudioClips.at(clipIndex);
  SFXAudioSources[index]->Play();
}

void SoundController::StopSFX(SFXType type) {
  for (const auto& source : SFXAudioSources) {
    // Compared by clip, so types that share a clip are stopped together.
    if (source->clip == SFXAudioClips.at(static_cast<std::size_t>(type))) source->Stop();
  }
}

void SoundController::MuteSFX() {
  for (const auto& source : SFXAudioSources) {
    // Stopped as well as muted, so that an effect cut off here is not heard again from the middle
    // after UnmuteSFX.
    source->Stop();
    source->mute = true;
  }
  Sound3DComponent::Mute();
}

void SoundController::UnmuteSFX() {
  for (const auto& source : SFXAudioSources) source->mute = false;
  Sound3DComponent::Unmute();
}

void SoundController::PlayBGM() {
  if (!IsMusicOn()) return;
  // A video watched with the switch off has left the music muted.
  UnmuteBGM();
  BGMAudioSource->Play();
}

void SoundController::PauseBGM() {
  if (IsMusicOn()) BGMAudioSource->Pause();
}

void SoundController::ResumeBGM() {
  if (IsMusicOn()) BGMAudioSource->UnPause();
}

void SoundController::StopBGM() { BGMAudioSource->Stop(); }

void SoundController::MuteBGM() { BGMAudioSource->mute = true; }

void SoundController::UnmuteBGM() { BGMAudioSource->mute = false; }

void SoundController::MuteAllAudio() {
  MuteBGM();
  MuteSFX();
}

void SoundController::SetBackAllAudio() {
  if (IsMusicOn()) UnmuteBGM();
  if (AreEffectsOn()) UnmuteSFX();
}

void SoundController::PlayDragon() { PlayInCampus("dragon"); }

void SoundController::PlayTrain() { PlayInCampus("train"); }

void SoundController::PlayClassroomCoin(int index) {
  PlayInCampus(fmt::format("classroom_coin_{}", index + 1));
}

}  // namespace foundation
