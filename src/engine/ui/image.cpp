/*
 * Sizes a node after its sprite and paints the sprite into the node's rectangle.
 */
#include "engine/ui/image.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  const Rect box = sprite.Box();
  // The pivot is where the box has its origin: from -10 to 30, it is 10 / 40 = 0.25.
  node().SetPivot({-box.min.x / box.Width(), -box.min.y / box.Height()});
  node().SetSize(box.Size());
}

void Image::Draw(const DrawContext& context) {
  Rect box = node().LocalRect();
  if (preserveAspect && sprite) {
    const Vec2 size = sprite.Size();
    // The smaller ratio fits both ways: 100 x 50 in 200 x 200 becomes 200 x 100.
    box = Rect::Around(box.Center(), size * std::min(box.Width() / size.x, box.Height() / size.y));
  }
  context.Paint(sprite, node().ToWorld(), box, color, *this, material.get());
}

}  // namespace engine
