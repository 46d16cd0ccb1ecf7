/*
 * Plays generated silent clips through audio sources and checks how long they last, how loud they
 * are and how they stop. Timing and gain are read from the silent device, which moves with the
 * virtual clock; the last test puts a real mixer device in its place. The clip folder has to exist
 * before the app starts and to outlast it, which the order of the fixture's base classes ensures.
 */
#include <cstdlib>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/engine_fixture.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// Assets that hold only silent clips: "blip" of one second and "tune" of thirty.
struct ClipFolder {
  ClipFolder() {
    std::filesystem::create_directories(path / "audio");
    Write("blip", 1);
    Write("tune", 30);
  }
  ~ClipFolder() { std::filesystem::remove_all(path); }

  // Writes 16-bit mono samples, two bytes each: one second is 16000 bytes, and the RIFF size is
  // 16036 with the 36 header bytes that follow it.
  void Write(const std::string& name, std::uint32_t seconds) const {
    constexpr std::uint32_t kRate = 8000;
    const std::uint32_t bytes = seconds * kRate * 2;
    std::ofstream file(path / "audio" / (name + ".wav"), std::ios::binary);
    const auto put = [&](const char* tag, std::initializer_list<std::uint32_t> words) {
      file << tag;
      for (const std::uint32_t word : words) file.write(reinterpret_cast<const char*>(&word), 4);
    };
    put("RIFF", {36 + bytes});
    // Pairs of 16-bit fields are packed into one word, low half first: 0x10001 is PCM and one
    // channel, 0x100002 is two bytes a frame and 16 bits a sample. This relies on a little-endian
    // machine.
    put("WAVEfmt ", {16, 0x10001, kRate, kRate * 2, 0x100002});
    put("data", {bytes});
    file << std::string(bytes, '\0');
  }

  // The process id keeps test processes that run side by side out of each other's folder, which
  // the destructor deletes.
  std::filesystem::path path = testing::TempDir() + "pellmoor-clips-" + std::to_string(getpid());
};

// ClipFolder comes first, so the files are written before EngineFixture receives the path, and
// removed after the app is gone.
class AudioTest : protected ClipFolder, public EngineFixture {
 protected:
  AudioTest() : EngineFixture(path) {}

  static AudioSource& AddSource(const char* clip) {
    auto& source = Scenes::Root().AddChild().Add<AudioSource>();
    source.clip = clip;
    return source;
  }

  SilentAudioDevice& heard = SilentAudioDevice::Instance();
};

TEST_F(AudioTest, AClipLastsItsLengthNotCountingPauses) {
  AudioSource& source = AddSource("blip");
  source.Play();
  Pass(0.6);
  source.Pause();
  Pass(5);
  EXPECT_FALSE(source.IsPlaying());
  source.UnPause();
  // 0.6 s and 0.3 s make 0.9 s of a one-second clip; the next 0.2 s take it past its end.
  Pass(0.3);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(heard.TimesHeard("blip"), 1);
}

TEST_F(AudioTest, ALoopFollowsDistanceAndMuteAndEndsWithItsNode) {
  Scenes::Root().AddChild().Add<Camera>();
  AudioSource& source = AddSource("blip");
  source.loop = source.positional = true;
  source.volume = 0.8f;
  source.Play();
  // Going out of earshot and back in shows that the loop goes on while silent. At 9 units half of
  // the 0.8 volume is left.
  for (const auto& [distance, gain] : {std::pair{3.0f, 0.8f}, {20.0f, 0.0f}, {9.0f, 0.4f}}) {
    source.node().SetPosition({0, distance});
    Pass(1);
    EXPECT_FLOAT_EQ(heard.GainOf("blip"), gain);
  }
  source.mute = true;
  Step();
  EXPECT_EQ(heard.GainOf("blip"), 0);
  source.mute = false;
  // Lets the gain come back first, so that the silence after Destroy is not left over from the
  // mute.
  Step();
  source.node().Destroy();
  EXPECT_EQ(heard.GainOf("blip"), 0);
}

TEST_F(AudioTest, TheMixerKeepsVoicesApartAndItsAbsenceIsNoFailure) {
  // No driver has this name, so opening fails; "dummy" below is SDL's driver that needs no sound
  // hardware.
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(OpenMixerAudioDevice(), nullptr);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto speakers = OpenMixerAudioDevice();
  ASSERT_NE(speakers, nullptr);
  Provide<AudioDevice>(std::move(speakers));
  AudioSource& music = AddSource("tune");
  AudioSource& effect = AddSource("blip");
  AudioSource& missing = AddSource("nothing");
  effect.loop = true;
  for (AudioSource* source : {&music, &effect, &missing}) source->Play();
  EXPECT_FALSE(missing.IsPlaying());
  missing.Stop();

  // Paused before the app leaves the foreground, so coming back must resume the effect but not the
  // music.
  music.Pause();
  app.EnterBackground();
  app.EnterForeground();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(effect.IsPlaying());
  music.UnPause();
  effect.Stop();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace engine
