/*
 * Builds the particle flights of small cards and, separately, the piggy bank's own animation node.
 * The controller is handed FillFlight as a template, which gives a node a short puff, a stream and
 * a glitter that follows the stream. The animation manager gets a single moving node that carries
 * both its confetti and its card tile.
 */
#include "engine/particles/particle_system.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/store/card_tile.h"
#include "scenes/store/store_builders.h"
#include "store/card_views/magic_card.h"
#include "store/piggy_bank/card_animation.h"
#include "store/piggy_bank/card_animation_controller.h"
#include "store/piggy_bank/piggy_bank_animation_manager.h"

namespace scenes {
namespace {

using namespace engine;

// Sets how long both trails give off pieces. At 26 a second that makes about 18 from each.
constexpr float kFlightSeconds = 0.7f;

// With worldSpace the pieces stay where they were given off while the emitter moves on, and this
// is what draws the trail.
ParticleSettings Trail(Sprite piece, Spread size) {
  return {.sprites = {piece},
          .duration = kFlightSeconds,
          .ratePerSecond = 26,
          .radius = 22,
          .lifetime = {0.2f, 0.3f},
          .speed = {10, 80},
          .size = size,
          .rotation = {-35, 35},
          .sizeOverLifetime = {{0, 1}, {1, 0.3f}},
          .worldSpace = true};
}

// Throws three pieces upwards in a fan from 30 to 150 degrees. At the top speed of 520, one going
// straight up climbs about 90 before gravity turns it back.
ParticleSettings Puff(Sprite piece) {
  return {.sprites = {piece},
          .duration = 0.1f,
          .bursts = {{0, 3}},
          .lifetime = {0.4f, 0.6f},
          .speed = {260, 520},
          .direction = {30, 150},
          .size = {44, 62},
          .spin = {-300, 300},
          .gravity = {0, -1500}};
}

void FillFlight(Node& node) {
  node.SetName("CardAnimation");
  auto& flight = node.Add<store::CardAnimation>();
  const auto [blue, purple, gold] = CardSprites("mini");
  flight.cardLowMaterial = blue;
  flight.cardMidMaterial = purple;
  flight.cardHighMaterial = gold;
  // Puff and stream start out blue. The three colours are also stored in the flight's fields, in
  // the order that CardSprites returns them.
  flight.coinBigPs = node.AddChild("Puff").Add<ParticleSystem>(Puff(blue));
  flight.coinPs = node.AddChild("Stream").Add<ParticleSystem>(Trail(blue, {52, 68}));
  flight.coinPs->node().AddChild("Glitter").Add<ParticleSystem>(
      Trail(Sprite("ui/effects/spark"), {18, 34}));
}

}  // namespace

void BuildPiggyBankFlights(GameScene& scene) {
  auto& controller = AddNode(scene.Canvas(Layer::FlyIns), "CardAnimationController")
                         .Add<store::CardAnimationController>();
  controller.cardAnimationTemplate = FillFlight;
  controller.randomCircleRaidus = 40;
}

store::PiggyBankAnimationManager& AddPiggyBankAnimation(Node& layer) {
  Node& node = AddNode(layer, "PiggyBankAnimationManager");
  auto& manager = node.Add<store::PiggyBankAnimationManager>();
  Node& mover = node.AddChild("piggyTransform");
  // Starts at scale 0, so the confetti and the card below it stay unseen until the mover is scaled
  // up.
  mover.SetScale(0);
  manager.piggyTransform = mover;
  manager.firePS = AddConfetti(mover, "firePS", AtCenter(0, 0));
  manager.piggyCard = AddCardTile(mover, "piggyCard");
  return manager;
}

}  // namespace scenes
