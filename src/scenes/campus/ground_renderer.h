// The ground, which leaves out what floors and roads hide: they take up half of a busy view, and
// painting under them would be a fifth of the frame's work.
#pragma once

#include <optional>
#include <vector>

#include "engine/world/world_renderer.h"

namespace scenes {

// Marks a sprite as opaque, but for a rim of so many world units.
class GroundCover : public engine::Component {
 public:
  GroundCover(engine::SpriteRenderer& sprite, float rim) : sprite_(&sprite), rim_(rim) {}

  // Nothing while the sprite is hidden or still fading in.
  std::optional<engine::Rect> HiddenArea() const;
  // Asks for what HiddenArea reads first.
  void FetchAhead() const { sprite_.FetchAhead(2 * engine::kCacheLineBytes); }

 private:
  engine::Handle<engine::SpriteRenderer> sprite_;
  float rim_;
};

class GroundRenderer : public engine::SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  void Draw(const engine::DrawContext& context) const override;

  std::vector<engine::Handle<GroundCover>> covers;

 private:
  // Draws the part of the screen, less the holes from `first` on.
  void DrawAround(const engine::DrawContext& context, const engine::Rect& part,
                  std::size_t first) const;

  // What the covers hide of the screen in this frame, in screen pixels. Worked out once, as the
  // parts of the screen between them are each cut by every later one.
  mutable std::vector<engine::Rect> holes_;
};

}  // namespace scenes
