#include "scenes/campus/ground_renderer.h"

#include "engine/core/prefetch.h"
#include "engine/draw/draw_list.h"

namespace scenes {
using namespace engine;

std::optional<Rect> GroundCover::HiddenArea() const {
  // Out of view, so is what it hides within its bounds.
  if (rim_ >= 0 && !sprite_->InView()) return std::nullopt;
  if (!sprite_->IsActiveAndEnabled() || sprite_->Alpha() < 1) return std::nullopt;
  const Rect bounds = sprite_->WorldBounds();
  return Rect{bounds.min + Vec2{rim_, rim_}, bounds.max - Vec2{rim_, rim_}};
}

void GroundRenderer::Draw(const DrawContext& context) const {
  holes_.clear();
  // Most covers are out of view, which each tells from its sprite; asked for one after the other,
  // the covers and then their sprites would each keep the loop waiting.
  constexpr std::size_t kCoverAhead = 8;
  constexpr std::size_t kSpriteAhead = 4;
  for (std::size_t i = 0, count = covers.size(); i < count; ++i) {
    if (i + kCoverAhead < count) covers[i + kCoverAhead].FetchAhead(kCacheLineBytes);
    if (i + kSpriteAhead < count && covers[i + kSpriteAhead]) {
      covers[i + kSpriteAhead]->FetchAhead();
    }
    const auto& cover = covers[i];
    const std::optional<Rect> hidden = cover->HiddenArea();
    if (!hidden) continue;
    const Rect hole = context.clip.Intersection(context.view.Bounds(*hidden));
    if (hole.Width() > 0 && hole.Height() > 0) holes_.push_back(hole);
  }
  DrawAround(context, context.clip, 0);
}

void GroundRenderer::DrawAround(const DrawContext& context, const Rect& part,
                                std::size_t first) const {
  if (part.Width() <= 0 || part.Height() <= 0) return;
  for (std::size_t index = first; index < holes_.size(); ++index) {
    const Rect hole = part.Intersection(holes_[index]);
    if (hole.Width() <= 0 || hole.Height() <= 0) continue;
    const Rect below{part.min, {part.max.x, hole.min.y}};
    const Rect above{{part.min.x, hole.max.y}, part.max};
    const Rect left{{part.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const Rect right{{hole.max.x, hole.min.y}, {part.max.x, hole.max.y}};
    for (const Rect& rest : {below, above, left, right}) DrawAround(context, rest, index + 1);
    return;
  }
  context.list->PushClip(part);
  SpriteRenderer::Draw(context);
  context.list->PopClip();
}

}  // namespace scenes
