/*
 * Turns a Motion into a looping animation on a node. AddMotion notes the node's place and scale,
 * and the pose functions compute every position from those and the loop's progress, so errors do
 * not add up over time. Most motions wait for a trigger after a delay; Haunt and Bounce loop
 * directly, and Turn leaves the work to a component.
 */
#include "scenes/campus/motions.h"

#include <cmath>

#include "campus/scenery/decor_motion.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace scenes {
using namespace engine;

namespace {

constexpr float kTurnDegreesPerSecond = 70;

// One full swing as progress goes from 0 to 1, with the peak at 0.25. Whole multiples of the
// progress end where they began, which keeps the loops free of jumps.
float Wave(float progress) { return std::sin(2 * kPi * progress); }

AnimatorState& AddLoop(Animator& animator, float seconds, std::function<void(float)> pose) {
  return animator.AddState("Playing", seconds).Loop().Pose(std::move(pose));
}

// Each copy starts at a moment of its own, so that no two move in step.
void AddStaggeredLoop(Node& node, float seconds, std::function<void(float)> pose) {
  auto& animator = node.Add<Animator>();
  animator.AddState("Waiting");
  AddLoop(animator, seconds, std::move(pose)).OffsetBy("delay");
  animator.AddTransition("Waiting", "Playing").OnTrigger("play");
  node.Add<campus::RandomDelayAnimator>().animator = &animator;
}

void AddHaunting(Node& node) {
  auto& animator = node.Add<Animator>();
  AddLoop(animator, 11, [&node, home = node.LocalPosition()](float t) {
    // Two swings in height for one sideways draw the eight, and the weak 14-fold one adds a
    // tremble. The tilt runs a quarter ahead, so it is strongest in the middle, where the sideways
    // speed is highest.
    node.SetLocalPosition(home + Vec2{1.1f * Wave(t), 0.35f * Wave(2 * t) + 0.05f * Wave(14 * t)});
    node.SetRotation(-10 * Wave(t + 0.25f));
  }).OffsetBy("offset");
  node.Add<campus::GhostMove>().GhostAnimator = &animator;
}

}  // namespace

void AddMotion(Node& node, Motion motion) {
  // Taken before anything moves. A second call in mid-swing would take the displaced spot for
  // home.
  const Vec2 home = node.LocalPosition();
  const Vec2 scale = node.Scale();
  switch (motion) {
    case Motion::None:
      return;
    case Motion::Float:
      return AddStaggeredLoop(node, 3, [&node, home](float t) {
        node.SetLocalPosition(home + Vec2{0, 0.08f * Wave(t)});
      });
    case Motion::Rock:
      return AddStaggeredLoop(node, 4, [&node, home](float t) {
        node.SetLocalPosition(home + Vec2{0, 0.05f * Wave(t)});
        node.SetRotation(2.5f * Wave(t + 0.2f));
      });
    case Motion::Flicker:
      return AddStaggeredLoop(node, 0.9f, [&node, scale](float t) {
        node.SetScale(scale * Vec2{1 + 0.06f * Wave(3 * t), 1 + 0.12f * Wave(2 * t)});
      });
    case Motion::Spin:
      return AddStaggeredLoop(node, 7, [&node](float t) { node.SetRotation(-360 * t); });
    case Motion::Turn:
      node.Add<campus::Rotate>().rotationSpeed = kTurnDegreesPerSecond;
      return;
    case Motion::Haunt:
      return AddHaunting(node);
    case Motion::Paddle:
      return AddStaggeredLoop(node, 12, [&node, home, scale](float t) {
        node.SetLocalPosition(home + Vec2{0.5f * Wave(t), 0.08f * Wave(2 * t)});
        // The quarter's lead gives the sign of the sideways speed: from 0.25 to 0.75 the swimmer
        // heads left and is mirrored. Only the size of scale.x counts, as its sign is replaced.
        node.SetScale({std::copysign(scale.x, Wave(t + 0.25f)), scale.y});
      });
    case Motion::Bounce:
      AddLoop(node.Add<Animator>(), 0.8f, [&node, home](float t) {
        // Half a swing per loop, so it rises from 0 to 0.28 at the middle and back without dipping
        // below its place.
        node.SetLocalPosition(home + Vec2{0, 0.28f * Wave(t / 2)});
      });
      return;
  }
}

}  // namespace scenes
