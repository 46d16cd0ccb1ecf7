// A short flip-book, such as the sparkle over a button that has just bought something. It has
// several images so that plays can overlap, and registers under an id by which anyone can play it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

struct UIButtonClickEffectFrames {
  std::vector<engine::Sprite> list;
};

class UIEffect : public engine::Component {
 public:
  // Null when the loaded scene has no such effect, and from a city change until the reload.
  static UIEffect* GetInstance(std::string_view id);
  // Plays the effect of that id, if there is one.
  static void PlayById(std::string_view id);

  // Starts the first image that is at rest, if any is.
  void Play();
  void Stop();

  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }

  // The first effect to wake keeps an id.
  std::string id;
  // Each on a node of its own.
  std::vector<engine::Handle<engine::Image>> Images;
  UIButtonClickEffectFrames Sprites;
  float fps = 30;

 private:
  void Flip();

  std::vector<int> currentIndexs_;
  float time_ = 0;
};

}  // namespace foundation
