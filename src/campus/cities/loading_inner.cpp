/*
 * Turns the wheel by adding to an angle kept here and writing it to the material on each fixed
 * step.
 */
#include "campus/cities/loading_inner.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace campus {

using namespace engine;

namespace {

constexpr float kFullTurnDegrees = 360;

}  // namespace

void Loading_inner::Start() {
  mat_ = node().Get<Image>()->material;
  rotation_ = mat_->GetFloat(Material::kRotationDegrees);
}

void Loading_inner::FixedUpdate() {
  rotation_ += rotationSpeed;
  // Either end jumps to the other, so the wheel can turn both ways: at speed 7, 357 passes 364 and
  // becomes 0.
  if (rotation_ <= 0) {
    rotation_ = kFullTurnDegrees;
  } else if (rotation_ >= kFullTurnDegrees) {
    rotation_ = 0;
  }
  mat_->SetFloat(Material::kRotationDegrees, rotation_);
}

}  // namespace campus
