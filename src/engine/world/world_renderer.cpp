#include "engine/world/world_renderer.h"

#include <bit>
#include <vector>

#include "engine/app.h"
#include "engine/core/prefetch.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// In the order of layer, order, depth and serial, packed into two numbers that compare as they do:
// with thousands of moving sprites the sort is a good part of the frame.
struct Sorted {
  Sorted(int layer, int order, float depth, std::uint32_t serial, const WorldRenderer* renderer)
      : rank(std::uint64_t{Ascending(layer)} << 32 | Ascending(order)),
        place(std::uint64_t{Ascending(depth)} << 32 | serial),
        renderer(renderer) {}

  bool operator<(const Sorted& other) const {
    return rank != other.rank ? rank < other.rank : place < other.place;
  }

  std::uint64_t rank;
  std::uint64_t place;
  const WorldRenderer* renderer;

 private:
  static std::uint32_t Ascending(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
  }
  // Adding zero makes -0 the same as 0, as comparing the floats would.
  static std::uint32_t Ascending(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  }
};

struct Renderers {
  std::vector<WorldRenderer*> enabled;
  std::vector<Sorted> inView;
  std::uint32_t nextSerial = 0;
};

constexpr float kWorldUnitsPerArtUnit = 1 / kArtUnitsPerWorldUnit;

// Met one at a time with a cold cache, each renderer and then its node waited for memory on its
// own, and culling and drawing the campus took three times as long as with a warm cache. So the
// loops ask first for the renderer a few places ahead, and later for what it points to, once the
// renderer has come in.
constexpr std::size_t kRendererAhead = 16;
constexpr std::size_t kPointeesAhead = 8;
// A node keeps its parent and its map to the world near its start.
constexpr std::size_t kNodePlaceBytes = 2 * kCacheLineBytes;

// Calls `visit` with each entry in turn.
template <class Entries, class RendererOf, class Visit>
void FetchingAhead(const Entries& entries, RendererOf rendererOf, Visit visit) {
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    if (i + kRendererAhead < count) {
      Prefetch(rendererOf(entries[i + kRendererAhead]), sizeof(SpriteRenderer));
    }
    if (i + kPointeesAhead < count) rendererOf(entries[i + kPointeesAhead])->FetchAhead();
    visit(entries[i]);
  }
}

Affine FromArtUnits(const Affine& toWorld) {
  return {toWorld.xAxis * kWorldUnitsPerArtUnit, toWorld.yAxis * kWorldUnitsPerArtUnit,
          toWorld.origin};
}

}  // namespace

WorldRenderer::WorldRenderer() : serial_(State<Renderers>().nextSerial++) {}

void WorldRenderer::FetchAhead() const { Prefetch(&node(), kNodePlaceBytes); }

void WorldRenderer::OnEnable() {
  auto& enabled = State<Renderers>().enabled;
  slot_ = static_cast<int>(enabled.size());
  enabled.push_back(this);
}

void WorldRenderer::OnDisable() {
  auto& enabled = State<Renderers>().enabled;
  enabled[slot_] = enabled.back();
  enabled[slot_]->slot_ = slot_;
  enabled.pop_back();
}

void WorldRenderer::DrawAll(const Camera& camera, DrawList& list) {
  Renderers& renderers = State<Renderers>();
  const Rect view = camera.ViewRect();
  renderers.inView.clear();
  FetchingAhead(
      renderers.enabled, [](const WorldRenderer* renderer) { return renderer; },
      [&](const WorldRenderer* renderer) {
        if (!view.Overlaps(renderer->WorldBounds())) return;
        const float height = renderer->node().Position().y + renderer->sortingOffset;
        renderers.inView.emplace_back(renderer->sortingLayer, renderer->sortingOrder, -height,
                                      renderer->serial_, renderer);
      });
  std::sort(renderers.inView.begin(), renderers.inView.end());

  const DrawContext context{
      .list = &list, .view = camera.WorldToScreenMap(), .clip = {{}, ScreenSize()}};
  list.SetArtScale(context.view.xAxis.Length() * kWorldUnitsPerArtUnit);
  FetchingAhead(
      renderers.inView, [](const Sorted& entry) { return entry.renderer; },
      [&](const Sorted& entry) { entry.renderer->Draw(context); });
}

Rect SpriteRenderer::ArtBox() const {
  // Read here rather than through Sprite::Box, whose call cost as much as the rest: this runs
  // twice for every sprite in every frame.
  const SpriteData* data = sprite.data();
  const Rect box = data ? data->box : Rect{};
  if (!drawSize) return box;
  const Vec2 size = *drawSize * kArtUnitsPerWorldUnit;
  if (!sprite) return Rect::Around({}, size);
  const Vec2 stretch{size.x / box.Width(), size.y / box.Height()};
  return {box.min * stretch, box.max * stretch};
}

// A flipped sprite is mirrored about its pivot, so that a figure turns on its feet.
Rect SpriteRenderer::FlippedArtBox() const {
  if (!flipX && !flipY) return ArtBox();
  return Affine::From({}, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}).Bounds(ArtBox());
}

Rect SpriteRenderer::WorldBounds() const {
  return FromArtUnits(node().ToWorld()).Bounds(FlippedArtBox());
}

void SpriteRenderer::FetchAhead() const {
  WorldRenderer::FetchAhead();
  if (sprite) Prefetch(sprite.data());
}

void SpriteRenderer::Draw(const DrawContext& context) const {
  if (!sprite && !drawSize) return;
  context.Paint(sprite, FromArtUnits(node().ToWorld()), FlippedArtBox(), color, *this,
                material.get());
}

WorldCanvas& WorldCanvas::AddTo(Node& parent, std::string_view name, int layer, int order) {
  Node& node = parent.AddChild(std::string(name));
  node.SetScale(kWorldUnitsPerArtUnit);
  return node.Add<WorldCanvas>(layer, order);
}

Rect WorldCanvas::WorldBounds() const {
  return Rect::Around(node().Position(), {2 * reach, 2 * reach});
}

void WorldCanvas::Draw(const DrawContext& context) const { DrawUiTree(node(), context); }

}  // namespace engine
