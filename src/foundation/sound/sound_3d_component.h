// A sound placed in the campus, beside its AudioSource. SoundController finds it by its id:
// "train", "dragon", "classroom_coin_1" and so on.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/sound/sound_controller.h"

namespace foundation {

class Sound3DComponent : public engine::Component {
 public:
  explicit Sound3DComponent(std::string id = "test",
                            EnvironmentSFXType type = EnvironmentSFXType::coin_classroom)
      : ID(std::move(id)), SoundType(type) {}

  // Null when none is registered under the id.
  static Sound3DComponent* GetInstance(std::string_view id);
  // For all of them, also for those that wake later.
  static void Mute();
  static void Unmute();

  void Play();

  void Awake() override;

  std::string ID;
  EnvironmentSFXType SoundType;

 private:
  static void SetAllMuted(bool muted);

  engine::Handle<engine::AudioSource> audioSource_;
};

}  // namespace foundation
