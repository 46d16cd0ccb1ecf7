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
ParticleSystem& AddParticles(Node& parent, std::string name, Vec2 at, float reach,
                             ParticleSettings settings) {
  WorldCanvas& canvas = WorldCanvas::AddTo(parent, name, kEffectLayer);
  canvas.node().SetLocalPosition(at);
  canvas.reach = reach;
  return canvas.node().AddChild("Particles").Add<ParticleSystem>(std::move(settings));
}

}  // namespace

ParticleSystem& AddBuildingDust(Node& parent) {
  ParticleSettings dust;
  dust.sprites = {WorldSprite("effects/puff")};
  dust.colors = {kWhite, kCream, kLilac};
  dust.radius = 60;
  dust.lifetime = {0.6f, 1.1f};
  dust.speed = {60, 220};
  dust.size = {50, 90};
  dust.rotation = {-30, 30};
  dust.gravity = {0, 50};
  dust.drag = 3;
  return AddParticles(parent, "smokePS", {}, 5, dust);
}

ParticleSystem& AddChimneySmoke(Node& parent, Vec2 at) {
  ParticleSettings smoke;
  smoke.sprites = {WorldSprite("effects/puff")};
  smoke.loop = true;
  smoke.playOnEnable = true;
  smoke.ratePerSecond = 12;
  smoke.lifetime = {0.9f, 1.4f};
  smoke.speed = {70, 110};
  smoke.direction = {85, 110};
  smoke.size = {55, 80};
  smoke.spin = {-40, 40};
  smoke.drag = 0.6f;
  smoke.sizeOverLifetime = {{0, 0.35f}, {1, 1.2f}};
  smoke.alphaOverLifetime = {{0, 0.95f}, {0.5f, 0.8f}, {1, 0}};
  smoke.worldSpace = true;
  return AddParticles(parent, "smokePS", at, 16, smoke);
}

ParticleSystem& AddVanishing(Node& parent, std::string name, Vec2 at) {
  ParticleSettings flash;
  flash.sprites = {WorldSprite("effects/puff"), WorldSprite("effects/spark"),
                   WorldSprite("effects/star")};
  flash.colors = {Color::Hex(0xc9b3ff), Color::Hex(0xffe58a), kWhite};
  flash.duration = 0.1f;
  flash.bursts = {{0, 14}};
  flash.radius = 16;
  flash.lifetime = {0.4f, 0.8f};
  flash.speed = {60, 190};
  flash.size = {22, 44};
  flash.gravity = {0, 120};
  flash.drag = 3;
  flash.sizeOverLifetime = {{0, 1}, {1, 0.4f}};
  return AddParticles(parent, std::move(name), at, 1.5f, flash);
}

ParticleSystem& AddCoinBurst(Node& parent, std::string name, Vec2 at, int coins) {
  ParticleSettings burst;
  burst.sprites = {WorldSprite("effects/coin")};
  burst.duration = 0.1f;
  burst.bursts = {{0, coins}};
  burst.lifetime = {0.55f, 0.8f};
  burst.speed = {240, 380};
  burst.direction = {62, 118};
  burst.size = {22, 30};
  burst.spin = {-200, 200};
  burst.gravity = {0, -950};
  return AddParticles(parent, std::move(name), at, 2, burst);
}

ParticleSystem& AddBoostSparkle(Node& parent, const Rect& area) {
  constexpr float kSparksPerSquareUnit = 0.7f;
  ParticleSettings sparkle;
  sparkle.sprites = {WorldSprite("effects/spark"), WorldSprite("effects/star")};
  sparkle.colors = {kGold, kWhite, Color::Hex(0x9ff3ff)};
  sparkle.loop = true;
  sparkle.ratePerSecond = 5 + area.Width() * area.Height() * kSparksPerSquareUnit;
  sparkle.area = area.Size() * kArtUnitsPerWorldUnit;
  sparkle.lifetime = {0.8f, 1.3f};
  sparkle.speed = {50, 110};
  sparkle.direction = {90, 90};
  sparkle.size = {22, 42};
  sparkle.spin = {-90, 90};
  sparkle.sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0.2f}};
  return AddParticles(parent, "BufferPS", area.Center(), area.Width() / 2 + 1.5f, sparkle);
}

void AddDrift(Node& parent, std::string_view sprite, Color color) {
  ParticleSettings drift;
  drift.sprites = {WorldSprite(sprite)};
  drift.colors = {color};
  drift.loop = true;
  drift.playOnEnable = true;
  drift.ratePerSecond = 7;
  drift.area = {2000, 3000};
  drift.lifetime = {4, 7};
  drift.speed = {45, 85};
  drift.direction = {-50, -20};
  drift.size = {10, 16};
  drift.rotation = {0, 360};
  drift.spin = {-120, 120};
  drift.alphaOverLifetime = {{0, 0}, {0.2f, 0.9f}, {0.8f, 0.9f}, {1, 0}};
  drift.worldSpace = true;
  AddParticles(parent, "Drift", {}, 1, drift);
}

foundation::MoneyShow& AddMoneyShow(Node& parent, Vec2 at, float textSize) {
  Node& canvas = WorldCanvas::AddTo(parent, "moneyShow", kAmountLayer).node();
  canvas.SetLocalPosition(at);
  auto& show = canvas.Add<foundation::MoneyShow>();
  show.worldLabel = &AddLabel(canvas, "worldLabel", AtCenter(8 * textSize, 2 * textSize),
                              OutlinedText(textSize).Colored(kGold));
  canvas.SetActive(false);
  return show;
}

void AddMoneyShowHelper(Node& node) {
  auto& helper = node.Add<foundation::MoneyShowHelper>();
  helper.alphaCurve = {{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}};
  helper.posYCurve = {{0, 0}, {0.35f, 50}, {1, 75}};
  helper.animationLength = 1.3f;
}

}  // namespace scenes
