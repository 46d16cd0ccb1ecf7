/*
 * Advances a timer by speed each frame and writes it to the material as the fill, from zero again
 * whenever the component is enabled.
 */
#include "foundation/widgets/circle_bar_anim.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace foundation {
namespace {

using namespace engine;

// The part beyond 1 is the rest.
constexpr float kRestartAbove = 1.2f;

}  // namespace

void CircleBarAnim::OnEnable() {
  Image& image = *Handle<Image>(node().Get<Image>());
  if (!image.material) image.material = Material::Make();
  material_ = image.material;
  time_ = 0;
}

void CircleBarAnim::Update() {
  time_ += Time::Delta() * speed;
  // At the default speed, a round takes about 2.4 seconds: 2 to fill and 0.4 at rest.
  if (time_ > kRestartAbove) time_ = 0;
  if (material_) material_->SetFloat(Material::kFill, time_);
}

}  // namespace foundation
