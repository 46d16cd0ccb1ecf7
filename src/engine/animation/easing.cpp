#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

// One fall and three bounces, each a parabola of the same steepness.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float halfWidth) {
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
  };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.5f);
  if (x < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace engine
