/*
 * Drives small scenery: Rotate fakes a turn by scaling the width with a cosine, and the other two
 * hand their animator a random value once.
 */
#include "campus/scenery/decor_motion.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace campus {

using namespace engine;

void Rotate::Start() { fullWidth_ = node().Scale().x; }

void Rotate::FixedUpdate() {
  // Wrapped at 360 so that the angle keeps its precision over a long session.
  degrees_ = std::fmod(degrees_ + rotationSpeed * Time::kFixedDelta, 360.0f);
  // At 60 degrees the node has half its width; at 180 it is mirrored at full width.
  node().SetScale({fullWidth_ * std::cos(degrees_ * kRadiansPerDegree), node().Scale().y});
}

void GhostMove::Awake() { GhostAnimator->SetFloat("offset", Random::Value()); }

void RandomDelayAnimator::Start() {
  animator->SetFloat("delay", Random::Value());
  animator->SetTrigger("play");
}

}  // namespace campus
