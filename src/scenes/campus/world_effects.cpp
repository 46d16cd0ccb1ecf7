/*
 * Builds particle effects and rising amounts as children of a given node, each on a canvas of its
 * own. The particle functions fill in a ParticleSettings and pass it to AddParticles, which places
 * the canvas and creates the system below it. Smoke and drift play as soon as they are enabled;
 * the others are left for the caller to start. Places and reaches are in world units, while
 * speeds, sizes and gravity are in art units.
 */
#include "scenes/campus/world_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "foundation/widgets/money_show.h"
#include "scenes/campus/props.h"
#include "scenes/kit/labels.h"

namespace scenes {
using namespace engine;

namespace {

// The settings are in art units; `reach` is how far the particles get, in world units.
ParticleSystem& AddParticles(Node& parent, std::string_view name, Vec2 at, float reach,
                             ParticleSettings settings) {
  // The place goes to the canvas and the system stays at its origin, so the settings needn't know
  // where the effect stands.
  WorldCanvas& canvas = WorldCanvas::AddTo(parent, name, kEffectLayer);
  canvas.node().SetLocalPosition(at);
  // The reach is given by hand, not worked out from the settings, so a higher speed or longer
  // lifetime may call for a larger one.
  canvas.SetReach(reach);
  return canvas.node().AddChild("Particles").Add<ParticleSystem>(std::move(settings));
}

}  // namespace

// Gravity is positive here, which lifts the puffs, while the strong drag soon ends their outward
// rush.
ParticleSystem& AddBuildingDust(Node& parent) {
  ParticleSettings dust{.sprites = {WorldSprite("effects/puff")},
                        .colors = {kWhite, kCream, kLilac},
                        .radius = 60,
                        .lifetime = {0.6f, 1.1f},
                        .speed = {60, 220},
                        .size = {50, 90},
                        .rotation = {-30, 30},
                        .gravity = {0, 50},
                        .drag = 3};
  return AddParticles(parent, "smokePS", {}, 5, dust);
}

// In world space the puffs stay where they were let out, so a moving locomotive trails its smoke.
// This is also why the reach is far larger than for the other effects. At 12 puffs a second living
// up to 1.4 seconds, about 17 are in the air at once.
ParticleSystem& AddChimneySmoke(Node& parent, Vec2 at) {
  ParticleSettings smoke{.sprites = {WorldSprite("effects/puff")},
                         .loop = true,
                         .playOnEnable = true,
                         .ratePerSecond = 12,
                         .lifetime = {0.9f, 1.4f},
                         .speed = {70, 110},
                         .direction = {85, 110},
                         .size = {55, 80},
                         .spin = {-40, 40},
                         .drag = 0.6f,
                         .sizeOverLifetime = {{0, 0.35f}, {1, 1.2f}},
                         .alphaOverLifetime = {{0, 0.95f}, {0.5f, 0.8f}, {1, 0}},
                         .worldSpace = true};
  return AddParticles(parent, "smokePS", at, 16, smoke);
}

// All 14 particles start together, and the last is gone after 0.8 seconds.
ParticleSystem& AddVanishing(Node& parent, std::string_view name, Vec2 at) {
  ParticleSettings flash{.sprites = {WorldSprite("effects/puff"), WorldSprite("effects/spark"),
                                     WorldSprite("effects/star")},
                         .colors = {Color::Hex(0xc9b3ff), Color::Hex(0xffe58a), kWhite},
                         .duration = 0.1f,
                         .bursts = {{0, 14}},
                         .radius = 16,
                         .lifetime = {0.4f, 0.8f},
                         .speed = {60, 190},
                         .size = {22, 44},
                         .gravity = {0, 120},
                         .drag = 3,
                         .sizeOverLifetime = {{0, 1}, {1, 0.4f}}};
  return AddParticles(parent, name, at, 1.5f, flash);
}

// Throws the coins up within 28 degrees of the vertical and lets them fall. A coin sent straight
// up at 380 peaks after 0.4 seconds, 76 art units high, and is back at its start after 0.8, the
// longest lifetime. Changing speed, gravity or lifetime alone breaks that match.
ParticleSystem& AddCoinBurst(Node& parent, std::string_view name, Vec2 at, int coins) {
  ParticleSettings burst{.sprites = {WorldSprite("effects/coin")},
                         .duration = 0.1f,
                         .bursts = {{0, coins}},
                         .lifetime = {0.55f, 0.8f},
                         .speed = {240, 380},
                         .direction = {62, 118},
                         .size = {22, 30},
                         .spin = {-200, 200},
                         .gravity = {0, -950}};
  return AddParticles(parent, name, at, 2, burst);
}

// The rate grows with the area over a base of 5, so small areas still sparkle. A gate's area of
// 1.3 by 1.45 gives 5 + 1.885 * 0.7, about 6.3 sparks a second. The rate and the reach take the
// area in world units, but the emitter needs it in art units.
ParticleSystem& AddBoostSparkle(Node& parent, const Rect& area) {
  constexpr float kSparksPerSquareUnit = 0.7f;
  ParticleSettings sparkle{.sprites = {WorldSprite("effects/spark"), WorldSprite("effects/star")},
                           .colors = {kGold, kWhite, Color::Hex(0x9ff3ff)},
                           .loop = true,
                           .ratePerSecond = 5 + area.Width() * area.Height() * kSparksPerSquareUnit,
                           .area = area.Size() * kArtUnitsPerWorldUnit,
                           .lifetime = {0.8f, 1.3f},
                           .speed = {50, 110},
                           .direction = {90, 90},
                           .size = {22, 42},
                           .spin = {-90, 90},
                           .sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0.2f}}};
  return AddParticles(parent, "BufferPS", area.Center(), area.Width() / 2 + 1.5f, sparkle);
}

// Fades each particle in over the first fifth of its life and out over the last, so none pops up
// or vanishes abruptly. With 7 a second living 4 to 7 seconds, 28 to 49 are about at a time.
void AddDrift(Node& parent, std::string_view sprite, Color color) {
  ParticleSettings drift{.sprites = {WorldSprite(sprite)},
                         .colors = {color},
                         .loop = true,
                         .playOnEnable = true,
                         .ratePerSecond = 7,
                         .area = {2000, 3000},
                         .lifetime = {4, 7},
                         .speed = {45, 85},
                         .direction = {-50, -20},
                         .size = {10, 16},
                         .rotation = {0, 360},
                         .spin = {-120, 120},
                         .alphaOverLifetime = {{0, 0}, {0.2f, 0.9f}, {0.8f, 0.9f}, {1, 0}},
                         .worldSpace = true};
  AddParticles(parent, "Drift", {}, 1, drift);
}

foundation::MoneyShow& AddMoneyShow(Node& parent, Vec2 at, float textSize) {
  Node& canvas = WorldCanvas::AddTo(parent, "moneyShow", kAmountLayer).node();
  canvas.SetLocalPosition(at);
  auto& show = canvas.Add<foundation::MoneyShow>();
  // The box grows with the letters: size 32 gives 256 by 64 art units.
  show.worldLabel = &AddLabel(canvas, "worldLabel", AtCenter(8 * textSize, 2 * textSize),
                              OutlinedText(textSize).Colored(kGold));
  // Hides the amount until its node is activated.
  canvas.SetActive(false);
  return show;
}

// The keys are shares of the 1.3 seconds. An amount is fully visible from 0.13 to 0.91 seconds; it
// climbs 50 in the first 0.455 and the last 25 more slowly.
void AddMoneyShowHelper(Node& node) {
  auto& helper = node.Add<foundation::MoneyShowHelper>();
  helper.alphaCurve = {{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}};
  helper.posYCurve = {{0, 0}, {0.35f, 50}, {1, 75}};
  helper.animationLength = 1.3f;
}

}  // namespace scenes
