/*
 * Builds two flights of the same make, one for coins and one for diamonds, and stores them in the
 * hub. Each has a start, a target and three particle systems: a fountain that bursts once, a
 * stream that leaves pieces along the way and a glitter hung on the stream. The flights differ
 * only in the picture of the piece and the colour of the glitter.
 */
#include "scenes/common/fly_ins.h"

#include "engine/particles/particle_system.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/coin_animation.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using namespace engine;

// Sets how long the stream and the glitter emit. At their rates this makes about 44 pieces and 32
// sparks for a flight.
constexpr float kFlightSeconds = 0.8f;

// The pieces are left along the way and shrink, which draws a comet with its head on the emitter.
ParticleSettings Stream(Sprite piece) {
  return {.sprites = {piece},
          .duration = kFlightSeconds,
          .ratePerSecond = 55,
          .radius = 26,
          .lifetime = {0.22f, 0.34f},
          .speed = {20, 110},
          .size = {54, 76},
          .rotation = {-25, 25},
          .sizeOverLifetime = {{0, 0.8f}, {0.2f, 1}, {1, 0.3f}},
          .worldSpace = true};
}

// Being in world space, the sparks stay where they were born while the emitter travels on, and
// shrink there to nothing.
ParticleSettings Glitter(Color color) {
  return {.sprites = {Sprite("ui/effects/spark")},
          .colors = {color, kCream},
          .duration = kFlightSeconds,
          .ratePerSecond = 40,
          .radius = 56,
          .lifetime = {0.35f, 0.6f},
          .speed = {10, 70},
          .size = {22, 44},
          .sizeOverLifetime = {{0, 1}, {1, 0}},
          .worldSpace = true};
}

// All 18 pieces start at once in a fan from 20 to 160 degrees, so upwards. Without drag, one
// thrown straight up at 950 would turn after 950 / 2400, about 0.4 seconds; as pieces live at
// least 0.55, they are seen falling back.
ParticleSettings Fountain(Sprite piece) {
  return {.sprites = {piece},
          .duration = 0.1f,
          .bursts = {{0, 18}},
          .radius = 30,
          .lifetime = {0.55f, 0.85f},
          .speed = {420, 950},
          .direction = {20, 160},
          .size = {56, 92},
          .spin = {-260, 260},
          .gravity = {0, -2400},
          .drag = 1.2f,
          .sizeOverLifetime = {{0, 0.4f}, {0.15f, 1}, {1, 0.7f}}};
}

foundation::CoinAnimation& AddFlight(Node& layer, std::string name, Sprite piece, Color glitter) {
  Node& node = AddNode(layer, std::move(name));
  auto& flight = node.Add<foundation::CoinAnimation>();
  flight.BeginPos = AddNode(node, "BeginPos", AtCenter(0, 0));
  // Just a first place at the top, so that the field has a node until it is pointed elsewhere.
  flight.target = AddNode(node, "Target", AtTop(0, 0, 0));
  flight.coinBigPs = node.AddChild("Fountain").Add<ParticleSystem>(Fountain(piece));
  flight.coinPs = node.AddChild("Stream").Add<ParticleSystem>(Stream(piece));
  // A child of the stream, so that it is carried along the same way without being moved by itself.
  flight.coinPs->node().AddChild("Glitter").Add<ParticleSystem>(Glitter(glitter));
  return flight;
}

}  // namespace

void BuildFlyIns(GameScene& scene) {
  Node& layer = scene.Canvas(Layer::FlyIns);
  scene.hub->coinAnimation = AddFlight(layer, "CoinAnimation", Sprite("ui/icons/coin"), kGold);
  scene.hub->diamondAnimation = AddFlight(layer, "DiamondAnimation", Sprite("ui/icons/gem"), kSky);
}

}  // namespace scenes
