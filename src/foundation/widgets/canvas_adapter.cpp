/*
 * Compares the two height-to-width ratios every frame, but calls the scaler only when the answer
 * flips; 1600 by 940 counts as wider.
 */
#include "foundation/widgets/canvas_adapter.h"

#include "engine/app.h"
#include "engine/ui/canvas.h"

namespace foundation {

void CanvasAdapter::Adapt() {
  const engine::Vec2 screen = engine::ScreenSize();
  const bool isWider = screen.y / screen.x < height / width;
  if (isWider == matchesHeight_) return;
  matchesHeight_ = isWider;
  canvasScaler->SetMatchWidthOrHeight(isWider ? 1 : 0);
}

}  // namespace foundation
