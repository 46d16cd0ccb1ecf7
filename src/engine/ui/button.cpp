/*
 * Pointer events set a held flag that drawing reads, to shrink the button and its subtree in the
 * drawing view alone.
 */
#include "engine/ui/button.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent& /*event*/) { held_ = true; }

void Button::OnPointerUp(const PointerEvent& /*event*/) { held_ = false; }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) onClick();
}

bool Button::BeginDraw(DrawContext& context) {
  context.grey |= !interactable && greyWhenDisabled;
  if (held_ && interactable) {
    const Vec2 center = node().WorldRect().Center();
    // Keeps the centre still: at 100 with scale 0.94 the offset is 6, and 6 + 94 = 100.
    context.view =
        context.view * Affine::From(center * (1 - pressedScale), {pressedScale, pressedScale});
  }
  return true;
}

}  // namespace engine
