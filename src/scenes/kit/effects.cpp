/*
 * Adds decorative effects to panels in two ways. The burst and the upgrade flash are foundation
 * components that are handed a stock of images to animate, while rays, twinkles, confetti and
 * pulse are set up here entirely, as looping Animator states or particle settings. The looping
 * poses keep references to the nodes they move, so those nodes must live as long as the Animator
 * does.
 */
#include "scenes/kit/effects.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "foundation/widgets/ui_effect.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "scenes/kit/frames.h"

namespace scenes {
using namespace engine;

namespace {

constexpr int kBurstFrames = 8;
// Enough for the effects to overlap while a held button repeats.
constexpr int kOverlappingEffects = 3;
constexpr float kRaysTurnSeconds = 24;
constexpr float kPulseSeconds = 1.1f;

}  // namespace

// The builder must have run by the time Instantiate returns, because the component it adds is
// fetched right after. The id serves both as the key of the effect and, with \"Effect\" added, as
// the node's name.
foundation::UIEffect& AddBurstEffect(Node& parent, std::string id, const Box& box) {
  Node& holder = parent.Instantiate(
      [&](Node& node) {
        PutInBox(node, box);
        auto& effect = node.Add<foundation::UIEffect>();
        effect.id = id;
        // Loads burst_0 to burst_7 in playing order; kBurstFrames has to match the number of
        // pictures.
        for (int frame = 0; frame < kBurstFrames; ++frame) {
          effect.Sprites.list.emplace_back(fmt::format("ui/feedback/burst_{}", frame));
        }
        // Each slot is an image of its own in the same place, hidden until the effect needs it, so
        // a new burst need not cut off one that is still playing.
        for (int slot = 0; slot < kOverlappingEffects; ++slot) {
          Image& image = AddIcon(node, "Burst", Inset());
          image.SetActive(false);
          effect.Images.emplace_back(image);
        }
      },
      id + "Effect");
  return *holder.Get<foundation::UIEffect>();
}

foundation::UIUpgradeAnim& AddUpgradeFlash(Node& parent, std::string name, Color color) {
  Node& holder = parent.Instantiate(
      [color](Node& node) {
        PutInBox(node, AtCenter(56, 56));
        auto& flash = node.Add<foundation::UIUpgradeAnim>();
        flash.Color = color;
        // A circle and a light are added together, so both lists have the same length and equal
        // indices belong to one flash.
        for (int slot = 0; slot < kOverlappingEffects; ++slot) {
          flash.Circles.emplace_back(AddIcon(node, "Circle", Inset(), "ui/feedback/circle"));
          flash.Lights.emplace_back(AddIcon(node, "Light", Inset(), "ui/feedback/light"));
        }
      },
      std::move(name));
  return *holder.Get<foundation::UIUpgradeAnim>();
}

Node& AddRays(Node& parent, std::string name, const Box& box, Color color) {
  Node& node = AddNode(parent, std::move(name), box);
  AddIcon(node, "Glow", Inset(), "ui/effects/glow").color = color;
  Image& rays = AddIcon(node, "Rays", Inset(), "ui/effects/rays");
  rays.color = color;
  // Only the rays turn and the glow stays still. One pass is a full turn in 24 seconds, or 15
  // degrees a second, and since it ends where it began the loop shows no jump.
  node.Add<Animator>().AddState("Turning", kRaysTurnSeconds).Loop().Pose([&rays](float t) {
    rays.node().SetRotation(-360 * t);
  });
  return node;
}

ParticleSystem& AddTwinkles(Node& parent, std::string name, const Box& box) {
  Node& node = AddNode(parent, std::move(name), box);
  // The node is placed first because its size at this moment becomes the area of the stars. At 5 a
  // second, each living 0.7 to 1.2 seconds, about 4 to 6 are seen at once. Each grows from
  // nothing, is largest at 40% of its life and shrinks away again.
  ParticleSettings settings{.sprites = {Sprite("ui/effects/spark")},
                            .colors = {kWhite, kGold},
                            .loop = true,
                            .playOnEnable = true,
                            .ratePerSecond = 5,
                            .area = node.Size(),
                            .lifetime = {0.7f, 1.2f},
                            .size = {20, 42},
                            .spin = {-60, 60},
                            .sizeOverLifetime = {{0, 0}, {0.4f, 1}, {1, 0}}};
  return node.Add<ParticleSystem>(std::move(settings));
}

ParticleSystem& AddConfetti(Node& parent, std::string name, const Box& box) {
  // All 70 pieces leave at once in a fan centred on straight up, 90 degrees. Gravity then turns
  // them: even without drag, a piece rising at 500 starts to fall after about 0.45 seconds.
  ParticleSettings settings{.sprites = {Sprite("ui/effects/confetti"), Sprite("ui/effects/star")},
                            .colors = {kGold, kRed, kSky, kGreen, kLightPlum},
                            .bursts = {{0, 70}},
                            .radius = 40,
                            .lifetime = {1.3f, 2.1f},
                            .speed = {500, 1400},
                            .direction = {35, 145},
                            .size = {20, 34},
                            .rotation = {0, 360},
                            .spin = {-420, 420},
                            .gravity = {0, -1100},
                            .drag = 1.6f};
  return AddNode(parent, std::move(name), box).Add<ParticleSystem>(std::move(settings));
}

void AddPulse(Node& node, float amount) {
  node.Add<Animator>().AddState("Pulsing", kPulseSeconds).Loop().Pose([&node, amount](float t) {
    // The sine starts and ends at 0, so the loop is smooth: with an amount of 0.08 the scale goes
    // 1, 1.08, 1, 0.92, 1. It is set outright, so any other scale given to the node is lost.
    node.SetScale(1 + amount * std::sin(2 * kPi * t));
  });
}

}  // namespace scenes
