// Sparks, smoke and confetti, under a Canvas or a WorldCanvas. Lengths are in the node's units.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/sprite.h"
#include "engine/ui/ui_element.h"

namespace engine {

// Each particle draws its own value from the range.
struct Spread {
  float min = 0;
  float max = 0;
};

struct Burst {
  float time = 0;
  int count = 0;
};

struct ParticleSettings {
  // Each particle takes one of the sprites and one of the colours (white when there are none).
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  float ratePerSecond = 0;
  std::vector<Burst> bursts;

  // Particles start in a box of this size about the node, plus a disc of this radius.
  Vec2 area;
  float radius = 0;
  Spread lifetime{1, 1};
  Spread speed;
  // Degrees counter-clockwise from the right.
  Spread direction{0, 360};
  // The width of a particle.
  Spread size{32, 32};
  Spread rotation;
  Spread spin;
  Vec2 gravity;
  // The rate at which speed decays, per second.
  float drag = 0;

  Curve sizeOverLifetime;
  Curve alphaOverLifetime{{0, 1}, {0.7f, 1}, {1, 0}};
  // True leaves particles behind when the node moves, as smoke and trails need.
  bool worldSpace = false;
  bool additive = false;
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings particleSettings = {});
  ~ParticleSystem() override;

  // These three reach the systems on the nodes below as well. Play starts the emission over; Stop
  // ends it and lets the particles live out their time; Clear removes them.
  void Play();
  void Stop();
  void Clear();
  // Emitting, or with particles still alive.
  bool IsPlaying() const;
  int ParticleCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(const DrawContext& context) override;

 private:
  struct Particle;

  void Restart();
  void EmitFor(float seconds);
  void Emit(int count);

  // Ahead of the settings: most systems rest, and each frame's update of one reads no more than
  // these to find that out, in the lines that the update loop fetches ahead.
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  // The fraction of a particle that the rate has earned so far.
  float owed_ = 0;

 public:
  ParticleSettings settings;
};

}  // namespace engine
