/*
 * Plays an upgrade flash by giving a circle and a light each to the first image that has no
 * running sequence. Images and sequences are paired by index, so a playing sequence marks its
 * image as taken. When every image of a kind is taken, that kind skips the flash.
 */
#include "foundation/widgets/ui_upgrade_anim.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace foundation {
namespace {

using namespace engine;

struct Flash {
  float delaySeconds;
  float scale;
  float fadeOutAtSeconds;
  float fadeOutSeconds;
};

constexpr float kFadeInSeconds = 0.05f;
constexpr float kGrowSeconds = 0.15f;
constexpr Flash kCircleFlash{0, 2.5f, 0.1f, 0.05f};
// Seen from Play, the light is opaque at 0.15 s, reaches full size at 0.25 s, just as its fade
// begins, and is gone at 0.35 s.
constexpr Flash kLightFlash{0.1f, 3.5f, 0.25f, 0.1f};

void Reset(Image& image, Color color) {
  image.color = color.WithAlpha(0);
  image.node().SetScale(1);
}

void PlayOnFirstFree(const std::vector<Handle<Image>>& images, std::vector<Tween>& sequences,
                     const Flash& flash, Color color) {
  // Later calls find the size unchanged, so running sequences keep their places.
  sequences.resize(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (sequences[i].IsPlaying()) continue;
    Image& image = *images[i];
    Reset(image, color);
    sequences[i] =
        Sequence(&image)
            .Insert(flash.delaySeconds, TweenColor(image, color, kFadeInSeconds))
            .Insert(flash.delaySeconds, TweenScale(image.node(), flash.scale, kGrowSeconds))
            .Insert(flash.fadeOutAtSeconds, TweenFade(image, 0, flash.fadeOutSeconds))
            .OnComplete(&image, [&image, color] { Reset(image, color); });
    return;
  }
}

}  // namespace

void UIUpgradeAnim::Awake() {
  for (const auto& circle : Circles) Reset(*circle, Color);
  for (const auto& light : Lights) Reset(*light, kWhite);
}

void UIUpgradeAnim::Play() {
  PlayOnFirstFree(Circles, circleSequences_, kCircleFlash, Color);
  PlayOnFirstFree(Lights, lightSequences_, kLightFlash, kWhite);
}

}  // namespace foundation
