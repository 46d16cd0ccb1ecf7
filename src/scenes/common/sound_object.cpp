/*
 * Turns an empty node into the sound object: a controller, its clip names, one source for music
 * and several for effects, all on the same node. The controller gets its sources through its
 * fields, so a source added to the node without being stored there is not known to it.
 */
#include "scenes/common/sound_object.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "foundation/sound/sound_controller.h"

namespace scenes {
namespace {

using namespace engine;

constexpr int kEffectSources = 6;
constexpr float kMusicVolume = 0.5f;

}  // namespace

void BuildSoundObject(Node& node) {
  node.SetName("SoundController");
  auto& sound = node.Add<foundation::SoundController>();
  sound.BGMAudioClip = "music";
  // In the order of SFXType and of EnvironmentSFXType.
  sound.SFXAudioClips = {"button",       "celebration", "coin_fullscreen", "coin_shop",
                         "construction", "diamond",     "misson",          "panel",
                         "upgrade",      "writing",     "chest_open_1",    "chest_open_2",
                         "piggy_coin"};
  sound.EnvironmentSFXAudioClips = {"coin_classroom", "enviroment_classroom", "enviroment_dragon",
                                    "enviroment_train"};
  sound.BGMAudioSource = node.Add<AudioSource>();
  // Set on the music source alone; the effect sources keep the volume they are made with.
  sound.BGMAudioSource->volume = kMusicVolume;
  for (int i = 0; i < kEffectSources; ++i) {
    sound.SFXAudioSources.emplace_back(node.Add<AudioSource>());
  }
}

}  // namespace scenes
