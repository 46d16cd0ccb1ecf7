// The curves along which a tween or an animator gets from its start to its end.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// Maps 0 to 0 and 1 to 1; t is clamped to that range.
float Eased(Ease ease, float t);

}  // namespace engine
