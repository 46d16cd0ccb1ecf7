/*
 * A routine started once waits and launches fades through SetAlpha, while Update carries out the
 * current fade and writes its alpha to the material.
 */
#include "foundation/widgets/canvas_snow_setting.h"

#include "engine/time/time.h"
#include "engine/ui/ui_element.h"

namespace foundation {
namespace {

using namespace engine;

constexpr double kStepSeconds = 60;
constexpr float kFadeSeconds = 5;

}  // namespace

void CanvasSnowSetting::SetAlpha(float currentAlpha, float targetAlpha, float duration) {
  currentAlpha_ = currentAlpha;
  targetAlpha_ = targetAlpha;
  duration_ = duration;
  time_ = 0;
  isFading_ = true;
}

void CanvasSnowSetting::Start() { StartRoutine(Cycle()); }

Routine CanvasSnowSetting::Cycle() {
  // With a duration of 0, the next Update ends this fade and writes alpha 0 at once.
  SetAlpha(1, 0, 0);
  while (true) {
    co_await Seconds(2 * kStepSeconds);
    SetAlpha(0, 1, kFadeSeconds);
    co_await Seconds(kStepSeconds);
    SetAlpha(1, 0, kFadeSeconds);
  }
}

void CanvasSnowSetting::Update() {
  if (!isFading_) return;
  // Speed shortens the fades but not the waits in Cycle: at 2, a fade takes 2.5 seconds.
  time_ += Time::Delta() * Speed;
  isFading_ = time_ < duration_;
  // The frame that ends a fade still writes, with progress 1, so the alpha lands exactly on its
  // target.
  const float progress = isFading_ ? time_ / duration_ : 1;
  if (!img->material) img->material = Material::Make();
  img->material->SetFloat(Material::kAlpha, Lerp(currentAlpha_, targetAlpha_, progress));
}

}  // namespace foundation
