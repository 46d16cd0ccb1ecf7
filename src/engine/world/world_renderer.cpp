#include "engine/world/world_renderer.h"

#include <tuple>
#include <vector>

#include "engine/app.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

struct Sorted {
  int layer;
  int order;
  float depth;
  std::uint32_t serial;
  const WorldRenderer* renderer;

  bool operator<(const Sorted& other) const {
    return std::tie(layer, order, depth, serial) <
           std::tie(other.layer, other.order, other.depth, other.serial);
  }
};

struct Renderers {
  std::vector<WorldRenderer*> enabled;
  std::vector<Sorted> inView;
  std::uint32_t nextSerial = 0;
};

constexpr float kWorldUnitsPerArtUnit = 1 / kArtUnitsPerWorldUnit;

Affine FromArtUnits(const Affine& toWorld) {
  return {toWorld.xAxis * kWorldUnitsPerArtUnit, toWorld.yAxis * kWorldUnitsPerArtUnit,
          toWorld.origin};
}

}  // namespace

WorldRenderer::WorldRenderer() : serial_(State<Renderers>().nextSerial++) {}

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
  for (const WorldRenderer* renderer : renderers.enabled) {
    if (!view.Overlaps(renderer->WorldBounds())) continue;
    const float height = renderer->node().Position().y + renderer->sortingOffset;
    renderers.inView.push_back(
        {renderer->sortingLayer, renderer->sortingOrder, -height, renderer->serial_, renderer});
  }
  std::sort(renderers.inView.begin(), renderers.inView.end());

  const DrawContext context{
      .list = &list, .view = camera.WorldToScreenMap(), .clip = {{}, ScreenSize()}};
  list.SetArtScale(context.view.xAxis.Length() * kWorldUnitsPerArtUnit);
  for (const Sorted& entry : renderers.inView) entry.renderer->Draw(context);
}

Rect SpriteRenderer::ArtBox() const {
  const Rect box = sprite.Box();
  if (!drawSize) return box;
  const Vec2 size = *drawSize * kArtUnitsPerWorldUnit;
  if (!sprite) return Rect::Around({}, size);
  const Vec2 stretch{size.x / box.Width(), size.y / box.Height()};
  return {box.min * stretch, box.max * stretch};
}

// A flipped sprite is mirrored about its pivot, so that a figure turns on its feet.
Rect SpriteRenderer::FlippedArtBox() const {
  return Affine::From({}, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}).Bounds(ArtBox());
}

Rect SpriteRenderer::WorldBounds() const {
  return FromArtUnits(node().ToWorld()).Bounds(FlippedArtBox());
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
