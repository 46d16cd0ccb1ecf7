/*
 * Checks which audio sources are heard when the switches change, a video plays or a campus sound
 * wakes late, and how effects share a ring of sources. The fixture replaces the switches port
 * after the start, and the tests flip its two flags directly.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "foundation/ports.h"
#include "foundation/sound/sound_3d_component.h"
#include "support/game_test.h"

namespace foundation {
namespace {

using namespace engine;

struct Switches : SoundSwitchesPort {
  bool GetStatusBGM() override { return music; }
  bool GetStatusSFX() override { return effects; }

  bool music = true;
  bool effects = true;
};

class SoundTest : public support::GameTest {
 protected:
  void SetUp() override {
    game.Start();
    // The port is owned elsewhere from here on; the pointer is kept to flip the switches.
    switches = &Provide<SoundSwitchesPort>(std::make_unique<Switches>());
  }

  static SoundController& Sound() { return *SoundController::Instance(); }
  // The source goes on the node first, so it is already there when the component is added.
  static AudioSource& AddCampusSound(const std::string& id) {
    Node& node = Scenes::Root().AddChild();
    auto& source = node.Add<AudioSource>();
    node.Add<Sound3DComponent>(id, EnvironmentSFXType::enviroment_train);
    return source;
  }

  Switches* switches = nullptr;
};

TEST_F(SoundTest, AfterAVideoOnlyWhatIsSwitchedOnComesBack) {
  const AudioSource& train = AddCampusSound("test");
  // One switch is on and the other off in each round, so unmuting everything after the video would
  // fail.
  for (const bool musicOn : {true, false}) {
    switches->music = musicOn;
    switches->effects = !musicOn;
    Sound().OnVideoOpen();
    EXPECT_TRUE(Sound().BGMAudioSource->mute && Sound().SFXAudioSources[0]->mute && train.mute);
    Sound().OnVideoClose();
    EXPECT_EQ(Sound().BGMAudioSource->mute, !musicOn);
    EXPECT_EQ(Sound().SFXAudioSources[0]->mute, musicOn);
    EXPECT_EQ(train.mute, musicOn);
  }
  switches->music = true;
  Sound().PlayBGM();
  EXPECT_FALSE(Sound().BGMAudioSource->mute) << "switching the music on must make it heard";
}

TEST_F(SoundTest, EffectsOverlapUntilTheRingIsFullAndThenCutOffTheOldest) {
  const auto playing = [](std::string_view clip) {
    return std::ranges::count_if(Sound().SFXAudioSources, [clip](const auto& source) {
      return source->IsPlaying() && source->clip == clip;
    });
  };
  const auto ringSize = std::ssize(Sound().SFXAudioSources);
  // This is the oldest entry, and the buttons fill the other places. One more effect must take its
  // place and leave all the buttons playing.
  PlaySFX(SFXType::writing);
  for (int i = 1; i < ringSize; ++i) PlaySFX(SFXType::button);
  EXPECT_EQ(playing("writing"), 1);
  PlaySFX(SFXType::upgrade);
  EXPECT_EQ(playing("writing"), 0);
  EXPECT_EQ(playing("button"), ringSize - 1);

  // Stops every source that plays this clip and leaves the others alone.
  Sound().StopSFX(SFXType::button);
  EXPECT_EQ(playing("button"), 0);
  EXPECT_EQ(playing("upgrade"), 1);
}

TEST_F(SoundTest, ACampusSoundThatWakesLateObeysTheSwitchAndTheLaterIdWins) {
  // Switched off before the sources exist, so they meet the switch only as they wake.
  switches->effects = false;
  ReloadScene();
  AddCampusSound("test");
  const AudioSource& later = AddCampusSound("test");
  EXPECT_TRUE(later.mute);
  EXPECT_EQ(later.clip, "enviroment_train");
  // The second use of an id is logged once and takes over the lookup.
  EXPECT_EQ(&Sound3DComponent::GetInstance("test")->node(), &later.node());
  EXPECT_EQ(Logged("alreay has a key").size(), 1);
}

}  // namespace
}  // namespace foundation
