/*
 * Keeps the campus sounds in a map from id to component, with one mute flag for them all. Awake
 * enters a component and gives its source the clip and the current flag; Mute and Unmute change
 * the flag and the live sources in the map.
 */
#include "foundation/sound/sound_3d_component.h"

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace foundation {
namespace {

using namespace engine;

struct CampusSounds {
  std::map<std::string, Handle<Sound3DComponent>, std::less<>> dic;
  bool muted = false;
};

}  // namespace

void Sound3DComponent::Awake() {
  audioSource_ = node().Get<AudioSource>();
  if (audioSource_) {
    audioSource_->clip = SoundController::GetEnvironmentSFXClip(SoundType);
    audioSource_->mute = State<CampusSounds>().muted;
  }
  if (GetInstance(ID)) Log::Error("Sound3DComponent alreay has a key: {}", ID);
  // Under an id already in use the newer component takes the place, and the older one is no longer
  // found or muted through the map.
  State<CampusSounds>().dic[ID] = this;
}

Sound3DComponent* Sound3DComponent::GetInstance(std::string_view id) {
  const auto& dic = State<CampusSounds>().dic;
  const auto found = dic.find(id);
  return found != dic.end() ? found->second.Get() : nullptr;
}

void Sound3DComponent::Mute() { SetAllMuted(true); }

void Sound3DComponent::Unmute() { SetAllMuted(false); }

void Sound3DComponent::SetAllMuted(bool muted) {
  CampusSounds& sounds = State<CampusSounds>();
  if (std::exchange(sounds.muted, muted) == muted) return;
  for (const auto& [id, sound] : sounds.dic) {
    if (!sound || !sound->audioSource_) continue;
    sound->audioSource_->mute = muted;
    if (!muted) Log::Error("{} mute", id);
  }
}

void Sound3DComponent::Play() {
  if (audioSource_) audioSource_->Play();
}

}  // namespace foundation
