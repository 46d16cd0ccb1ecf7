/*
 * Play marks a resting slot as started, and Flip, paced by Update, takes it through the sprites
 * and hides its image at the end. currentIndexs_ runs parallel to Images. The first effect to wake
 * creates the registry, without which neither Play nor Flip does anything.
 */
#include "foundation/widgets/ui_effect.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/ports.h"

namespace foundation {
namespace {

using namespace engine;

// What an image shows when it is not one of the frames.
constexpr int kAtRest = -2;
// One below the first frame, because Flip counts up before it shows a sprite.
constexpr int kStarted = -1;

struct Effects {
  // Dropped by a city change. The entries of a scene that was merely reloaded read as empty.
  std::optional<std::map<std::string, Handle<UIEffect>, std::less<>>> dic;
};

void DropRegistry() { State<Effects>().dic.reset(); }

}  // namespace

UIEffect* UIEffect::GetInstance(std::string_view id) {
  const auto& dic = State<Effects>().dic;
  if (!dic) return nullptr;
  const auto found = dic->find(id);
  return found != dic->end() ? found->second.Get() : nullptr;
}

void UIEffect::PlayById(std::string_view id) {
  if (UIEffect* effect = GetInstance(id)) effect->Play();
}

void UIEffect::Awake() {
  auto& dic = State<Effects>().dic;
  if (!dic) {
    dic.emplace();
    Use<CityPort>().OnUnlockNewCity().AddUnique(Process(), &DropRegistry);
  }
  // An entry whose effect is gone reads as null here, so the effect of a reloaded scene takes over
  // the id.
  if (!GetInstance(id)) (*dic)[id] = this;
  // Also gives currentIndexs_ its size; until then Play finds no slot.
  Stop();
}

void UIEffect::Play() {
  if (!State<Effects>().dic) return;
  const auto resting = std::ranges::find(currentIndexs_, kAtRest);
  if (resting != currentIndexs_.end()) *resting = kStarted;
}

void UIEffect::Stop() {
  currentIndexs_.assign(Images.size(), kAtRest);
  for (const auto& image : Images) {
    if (image) image->SetActive(false);
  }
}

void UIEffect::Update() {
  time_ += Time::Delta();
  if (time_ <= 1 / fps) return;
  time_ = 0;
  if (State<Effects>().dic) Flip();
}

void UIEffect::Flip() {
  for (std::size_t slot = 0; slot < currentIndexs_.size(); ++slot) {
    int& frame = currentIndexs_[slot];
    if (frame == kAtRest) continue;
    // With three sprites a slot goes from -1 through 0, 1 and 2, then rests on reaching 3; with no
    // sprites it rests at the first step.
    if (++frame == std::ssize(Sprites.list)) {
      frame = kAtRest;
    } else {
      Images[slot]->sprite = Sprites.list[frame];
    }
    Images[slot]->SetActive(frame != kAtRest);
  }
}

}  // namespace foundation
