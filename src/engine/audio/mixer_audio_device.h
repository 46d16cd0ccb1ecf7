// The machine's speakers, through SDL_mixer. They fall silent while the App is in the background.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// Null when the machine has no sound.
std::unique_ptr<AudioDevice> OpenMixerAudioDevice();

}  // namespace engine
