/*
 * Plays clips through SDL_mixer, short ones as decoded chunks on numbered channels and a long one
 * as a stream. Play gives out rising voice numbers and notes each in its channel's slot; the other
 * calls look the voice up there and do nothing once the channel has ended or been reused. A sound
 * is held by its own pause flag or by the App's absence, and ApplyPause combines the two.
 */
#include "engine/audio/mixer_audio_device.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/draw/sdl_handles.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
// The mixer streams one clip; it is treated as one more channel.
constexpr int kStream = kChannels;
// A longer clip is music: decoding it whole would stall a frame and take megabytes.
constexpr double kLongestEffectSeconds = 20;

class MixerAudioDevice : public AudioDevice {
 public:
  ~MixerAudioDevice() override {
    if (!open_) return;
    // Playback halts before the chunks and music it reads are freed, and both are freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
  }

  bool Open() {
    open_ = audio_.Started() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!open_) return false;
    Mix_AllocateChannels(kChannels);
    // OnLeft follows the components' notices, so sounds they start while leaving are held too.
    App::Current().OnLeft.Add(this, [this] { Suspend(true); });
    App::Current().OnReturning.Add(this, [this] { Suspend(false); });
    return true;
  }

  VoiceId Play(const AudioClip& clip, bool loop, float gain) override {
    // A long clip that finds the stream taken uses an ordinary channel and is decoded whole. For a
    // streamed clip the search below ends at once, since kStream equals kChannels.
    const bool streamed = clip.seconds > kLongestEffectSeconds && !IsBusy(kStream);
    int channel = streamed ? kStream : 0;
    while (channel < kChannels && IsBusy(channel)) ++channel;
    // Voices count from 1, and a slot that still holds 0 has never played, so later calls with 0
    // do nothing.
    if (clip.file.empty() || (!streamed && channel == kChannels)) return 0;

    // Replacing the whole slot also clears the pause flag left by the previous voice.
    slots_[channel] = {++lastVoice_};
    SetChannelGain(channel, gain);
    const int repeats = loop ? -1 : 0;
    if (streamed) {
      music_.reset(Mix_LoadMUS(clip.file.c_str()));
      if (music_) Mix_PlayMusic(music_.get(), repeats);
    } else if (Mix_Chunk* chunk = ChunkOf(clip)) {
      Mix_PlayChannel(channel, chunk, repeats);
    }
    if (!IsBusy(channel)) Log::Warning("{} does not play: {}", clip.file.string(), Mix_GetError());
    // Needed for a sound started while the App is suspended, which would otherwise be heard.
    ApplyPause(channel);
    return lastVoice_;
  }

  void Stop(VoiceId voice) override {
    if (const auto channel = ChannelOf(voice)) {
      *channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
    }
  }

  void SetGain(VoiceId voice, float gain) override {
    if (const auto channel = ChannelOf(voice)) SetChannelGain(*channel, gain);
  }

  void SetPaused(VoiceId voice, bool paused) override {
    if (const auto channel = ChannelOf(voice)) {
      slots_[*channel].paused = paused;
      ApplyPause(*channel);
    }
  }

  bool IsPlaying(VoiceId voice) const override {
    const auto channel = ChannelOf(voice);
    // The mixer counts a paused channel as playing, so the flag is checked here. Suspension is
    // left out: a sound held by the background still counts as playing.
    return channel && !slots_[*channel].paused;
  }

 private:
  struct Slot {
    VoiceId voice = 0;
    bool paused = false;
  };

  static bool IsBusy(int channel) {
    return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel);
  }

  static void SetChannelGain(int channel, float gain) {
    // A gain of 0.5 becomes 64 on the mixer's scale of 128.
    const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    channel == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
  }

  std::optional<int> ChannelOf(VoiceId voice) const {
    for (int channel = 0; channel <= kStream; ++channel) {
      if (slots_[channel].voice == voice && IsBusy(channel)) return channel;
    }
    return std::nullopt;
  }

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto& chunk = chunks_[clip.name];
    // Decoded once per clip name and kept until the device is destroyed; a failed load leaves null
    // and is tried again next time.
    if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
    return chunk.get();
  }

  void ApplyPause(int channel) const {
    if (suspended_ || slots_[channel].paused) {
      channel == kStream ? Mix_PauseMusic() : Mix_Pause(channel);
    } else {
      channel == kStream ? Mix_ResumeMusic() : Mix_Resume(channel);
    }
  }

  void Suspend(bool suspended) {
    suspended_ = suspended;
    for (int channel = 0; channel <= kStream; ++channel) ApplyPause(channel);
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  bool suspended_ = false;
  std::array<Slot, kChannels + 1> slots_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  VoiceId lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudioDevice() {
  auto device = std::make_unique<MixerAudioDevice>();
  if (device->Open()) return device;
  Log::Info("Playing without sound: {}", SDL_GetError());
  return nullptr;
}

}  // namespace engine
