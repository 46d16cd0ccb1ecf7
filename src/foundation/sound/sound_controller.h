// Plays the music and the interface's effects, and reaches the sounds placed in the campus. It
// obeys the two switches of the settings screen and falls silent while a rewarded video plays. It
// is kept across scene loads.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

enum class SFXType {
  button,
  celebration,
  coin_fullscreen,
  coin_shop,
  construction,
  diamond,
  misson,
  panel,
  upgrade,
  writing,
  chest_open_1,
  chest_open_2,
  piggy_coin,
};
inline constexpr std::size_t kSFXTypeCount = 13;

enum class EnvironmentSFXType {
  coin_classroom,
  enviroment_classroom,
  enviroment_dragon,
  enviroment_train,
};
inline constexpr std::size_t kEnvironmentSFXTypeCount = 4;

class SoundController : public engine::Component, public engine::Singleton<SoundController> {
 public:
  // Empty while there is no controller.
  static std::string GetEnvironmentSFXClip(EnvironmentSFXType type);

  void PlaySFX(SFXType type) { PlaySFXByIndex(static_cast<int>(type)); }
  // When the ring's current source is busy the next one is taken, busy or not.
  void PlaySFXByIndex(int clipIndex);
  void StopSFX(SFXType type);
  // Both reach the campus's sounds too.
  void MuteSFX();
  void UnmuteSFX();

  // Play, pause and resume do nothing while the music switch is off.
  void PlayBGM();
  void PauseBGM();
  void ResumeBGM();
  void StopBGM();
  void MuteBGM();
  void UnmuteBGM();

  void MuteAllAudio();
  // Unmutes whatever the player's switches allow.
  void SetBackAllAudio();
  void OnVideoOpen() { MuteAllAudio(); }
  void OnVideoClose() { SetBackAllAudio(); }

  void PlayDragon();
  void PlayTrain();
  // Classrooms count from 0 here and from 1 in the ids.
  void PlayClassroomCoin(int index);

  void OnGameSceneStart();

  void Awake() override { RegisterInstance(); }
  void Start() override;

  std::string BGMAudioClip;
  std::array<std::string, kSFXTypeCount> SFXAudioClips;
  std::array<std::string, kEnvironmentSFXTypeCount> EnvironmentSFXAudioClips;
  engine::Handle<engine::AudioSource> BGMAudioSource;
  std::vector<engine::Handle<engine::AudioSource>> SFXAudioSources;

 private:
  std::size_t currentSFXPlayingAudioSourceIndex_ = 0;
  bool listensToVideos_ = false;
};

// SoundController::Instance()->PlaySFX, for the many who need nothing else of it.
void PlaySFX(SFXType type);

}  // namespace foundation
