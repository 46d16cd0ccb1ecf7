/*
 * Simulates and paints particles born in timed bursts and at a steady rate. Update ages and moves
 * the living, drops the dead and lets EmitFor work out how many are due, for which Emit picks
 * random traits; Draw only reads the result. Play, Stop and Clear reach every ParticleSystem on
 * the node and below it, whereas Update and OnEnable concern this one alone.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/state.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Decoration must not use up the random numbers of the game's rules.
struct ParticleChance : RandomStream {
  float From(Spread spread) { return Range(spread.min, spread.max); }

  template <class T>
  T OneOf(const std::vector<T>& choices) {
    // An empty list gives a default T; for sprites that is the empty Sprite, for which Draw has a
    // box of its own.
    return choices.empty() ? T{} : choices[Range(0, static_cast<int>(choices.size()))];
  }
};

// Goes through the node first and then its children in depth, disabled systems included.
template <class Visit>
void ForEachSystem(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (int i = 0; i < node.ChildCount(); ++i) ForEachSystem(node.Child(i), visit);
}

}  // namespace

struct ParticleSystem::Particle {
  Sprite sprite;
  Color color;
  // Where the node was at the particle's birth.
  Vec2 birthplace;
  // Measured from the emitter along its axes, with worldSpace too.
  Vec2 position;
  Vec2 velocity;
  float size;
  float rotation;
  float spin;
  float lifetime;
  float age = 0;
};

ParticleSystem::ParticleSystem(ParticleSettings particleSettings)
    : settings(std::move(particleSettings)) {}

// Defined here because destroying the particles needs the complete Particle.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.Restart(); });
}

// Living particles fly on until their time is up, and IsPlaying stays true until then.
void ParticleSystem::Stop() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsPlaying() const { return emitting_ || !particles_.empty(); }

int ParticleSystem::ParticleCount() const { return static_cast<int>(particles_.size()); }

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Restart() {
  emitting_ = true;
  elapsed_ = 0;
  owed_ = 0;
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  // An exponential slows equally at any frame rate: two steps of 0.05 seconds multiply to the same
  // factor as one of 0.1.
  const float slowing = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Comes after the moving, so newborn particles are first drawn at age 0 where they were born.
  EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
  // Each pass covers time up to the end of a cycle at most. With a looping duration of 1, 0.9
  // elapsed and a frame of 0.3, the first pass covers 0.1 and the second the remaining 0.2 from
  // the start.
  while (emitting_ && seconds > 0) {
    const bool ends = elapsed_ + seconds >= settings.duration;
    const float until = ends ? settings.duration : elapsed_ + seconds;
    for (const Burst& burst : settings.bursts) {
      // The span leaves out its end, so a burst on the border of two frames goes off once. The
      // pass that ends the cycle also takes bursts at or past the duration, which would otherwise
      // be lost.
      if (burst.time >= elapsed_ && (burst.time < until || ends)) Emit(burst.count);
    }
    owed_ += settings.ratePerSecond * (until - elapsed_);
    // The fraction is carried over: at 10 per second and frames of 0.25, 2.5 are owed, 2 are
    // emitted, and the next frame emits 3.
    const float due = std::floor(owed_);
    owed_ -= due;
    Emit(static_cast<int>(due));

    seconds = ends ? seconds - (until - elapsed_) : 0;
    elapsed_ = ends ? 0 : until;
    // Looping over a duration of 0 would use up no time and never leave the loop.
    if (ends) emitting_ = settings.loop && settings.duration > 0;
  }
}

void ParticleSystem::Emit(int count) {
  auto& chance = State<ParticleChance>();
  for (int i = 0; i < count; ++i) {
    const Vec2 inArea = settings.area * Vec2{chance.Value() - 0.5f, chance.Value() - 0.5f};
    // Degrees from the x axis: 90 sends a particle along positive y.
    const float heading = chance.From(settings.direction) * kRadiansPerDegree;
    particles_.push_back(
        {.sprite = chance.OneOf(settings.sprites),
         .color = chance.OneOf(settings.colors),
         .birthplace = node().Position(),
         .position = inArea + chance.InsideUnitCircle() * settings.radius,
         .velocity = Vec2{std::cos(heading), std::sin(heading)} * chance.From(settings.speed),
         .size = chance.From(settings.size),
         .rotation = chance.From(settings.rotation),
         .spin = chance.From(settings.spin),
         .lifetime = chance.From(settings.lifetime)});
  }
}

void ParticleSystem::Draw(const DrawContext& context) {
  const Look look{.additive = settings.additive};
  for (const Particle& particle : particles_) {
    // A lifetime of 0 counts as fully lived instead of dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const Rect box = particle.sprite ? particle.sprite.Box() : Rect::Around({}, {1, 1});
    // The size is a width: a box 50 wide at size 2 and a curve value of 1 is scaled by 0.04, and
    // its height follows in proportion.
    const float scale = particle.size * settings.sizeOverLifetime.Evaluate(life) / box.Width();
    Affine emitter = node().ToWorld();
    // Only the origin is frozen at birth. Moving the node leaves the particles behind, but turning
    // or scaling it still affects them.
    if (settings.worldSpace) emitter.origin = particle.birthplace;
    Color tint = particle.color * color;
    tint.a *= settings.alphaOverLifetime.Evaluate(life);
    context.Paint(particle.sprite,
                  emitter * Affine::From(particle.position, {scale, scale}, particle.rotation), box,
                  tint, look, material.get());
  }
}

}  // namespace engine
