#include "engine/world/world_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/app.h"
#include "engine/core/prefetch.h"
#include "engine/core/self_check.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/cull_check.h"

namespace engine {
namespace {

// In the order of layer, order, depth and serial, packed into two numbers that compare as they do:
// with thousands of moving sprites the sort is a good part of the frame.
struct Sorted {
  Sorted() = default;
  Sorted(int layer, int order, float depth, std::uint32_t serial, const WorldRenderer* renderer)
      : rank(std::uint64_t{Ascending(layer)} << 32 | Ascending(order)),
        place(std::uint64_t{Ascending(depth)} << 32 | serial),
        renderer(renderer) {}

  bool operator<(const Sorted& other) const {
    return rank != other.rank ? rank < other.rank : place < other.place;
  }

  std::uint64_t rank = 0;
  std::uint64_t place = 0;
  const WorldRenderer* renderer = nullptr;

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

// Sorts each run of entries that differ only in their serials.
void SortTiesBySerial(std::vector<Sorted>& entries) {
  const auto sameButSerial = [](const Sorted& one, const Sorted& other) {
    return one.rank == other.rank && one.place >> 32 == other.place >> 32;
  };
  for (auto run = entries.begin(); run != entries.end();) {
    auto end = std::next(run);
    while (end != entries.end() && sameButSerial(*run, *end)) ++end;
    if (end - run > 1) std::sort(run, end);
    run = end;
  }
}

// A stretch of bits of an entry's key, which the sort takes in one pass.
struct Digit {
  bool ofRank;
  int shift;
  int width;

  std::uint32_t Of(const Sorted& entry) const {
    const std::uint64_t word = ofRank ? entry.rank : entry.place;
    return static_cast<std::uint32_t>(word >> shift) & ((1u << width) - 1);
  }
};

constexpr int kWideDigit = 11;
constexpr std::size_t kMostDigits = 12;
// Room for the counts of three wide digits and eight bytes.
constexpr std::size_t kMostCounts = 3 * (1u << kWideDigit) + 8 * 256;

// The digits in which the entries differ, from the last of the depth to the first of the layer.
// For many entries the depth's 32 bits go in three passes rather than four, for more counts to add
// up in each.
struct Digits {
  std::array<Digit, kMostDigits> list;
  std::size_t count = 0;

  std::span<const Digit> All() const { return std::span(list).first(count); }
};

Digits DigitsToSort(std::size_t entries, std::uint64_t placeDiffers, std::uint64_t rankDiffers) {
  constexpr std::size_t kManyEntries = 2048;
  Digits digits;
  const auto consider = [&](bool ofRank, int shift, int width) {
    const std::uint64_t differs = ofRank ? rankDiffers : placeDiffers;
    if ((differs >> shift & ((1u << width) - 1)) != 0) {
      digits.list[digits.count++] = {ofRank, shift, width};
    }
  };
  if (entries >= kManyEntries) {
    consider(false, 32, kWideDigit);
    consider(false, 32 + kWideDigit, kWideDigit);
    consider(false, 32 + 2 * kWideDigit, 32 - 2 * kWideDigit);
  } else {
    for (int shift = 32; shift < 64; shift += 8) consider(false, shift, 8);
  }
  for (int shift = 0; shift < 64; shift += 8) consider(true, shift, 8);
  return digits;
}

// Sorts as Sorted compares: by layer, order and depth a few bits at a time, from the last bits of
// the depth to the first of the layer, and then each run of equal ones by serial. With thousands
// of moving sprites, a sort by comparing was a fifth of our own work in a frame: which way each
// comparison goes cannot be guessed, and every wrong guess costs the processor its pipeline.
// It passes over each digit that all the entries share. Layers and orders count from the lowest
// among the entries, which keeps their order and leaves a byte or two to sort by where small
// numbers on both sides of zero would differ in all four. Serials tie only where the rest does,
// which is seldom, so they are left to the runs. `spare` is room to sort through.
void SortByKey(std::vector<Sorted>& entries, std::vector<Sorted>& spare) {
  constexpr std::size_t kFewest = 64;
  if (entries.size() < kFewest) return std::sort(entries.begin(), entries.end());
  constexpr std::uint64_t kLow = 0xffffffffu;
  std::uint64_t lowestLayer = kLow;
  std::uint64_t lowestOrder = kLow;
  for (const Sorted& entry : entries) {
    lowestLayer = std::min(lowestLayer, entry.rank >> 32);
    lowestOrder = std::min(lowestOrder, entry.rank & kLow);
  }
  const std::uint64_t lowest = lowestLayer << 32 | lowestOrder;
  const std::uint64_t firstPlace = entries.front().place;
  std::uint64_t placeDiffers = 0;
  std::uint64_t rankDiffers = 0;
  for (Sorted& entry : entries) {
    // Neither half borrows from the other, as each is at least its lowest.
    entry.rank -= lowest;
    placeDiffers |= entry.place ^ firstPlace;
    rankDiffers |= entry.rank;
  }
  const Digits found = DigitsToSort(entries.size(), placeDiffers, rankDiffers);
  const std::span<const Digit> digits = found.All();
  std::array<std::uint32_t, kMostCounts> counts;
  std::array<std::uint32_t*, kMostDigits> countsOf{};
  std::size_t used = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    countsOf[i] = &counts[used];
    used += std::size_t{1} << digits[i].width;
  }
  std::fill_n(counts.begin(), used, 0);
  for (const Sorted& entry : entries) {
    for (std::size_t i = 0; i < digits.size(); ++i) ++countsOf[i][digits[i].Of(entry)];
  }
  spare.resize(entries.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::span starts(countsOf[i], std::size_t{1} << digits[i].width);
    std::uint32_t start = 0;
    for (std::uint32_t& count : starts) start += std::exchange(count, start);
    for (const Sorted& entry : entries) spare[starts[digits[i].Of(entry)]++] = entry;
    entries.swap(spare);
  }
  SortTiesBySerial(entries);
}

// A settled renderer, filed with its bounds.
struct Filed {
  WorldRenderer* renderer;
  Rect bounds;
};

// Squares of the world in which settled renderers are filed.
constexpr float kCellUnits = 8;
// One that would be filed in more squares goes on a list of its own, which every view looks at.
constexpr int kMostCells = 16;
// A renderer settles after its bounds have stayed the same for so many frames, so that one that
// moves in fits and starts is not filed and taken out again all the time.
constexpr int kFramesToSettle = 30;

struct Cells {
  int left;
  int bottom;
  int right;
  int top;

  static Cells Of(const Rect& bounds) {
    // Beyond any world, and not a number, count as far away.
    constexpr float kFarthest = 1 << 20;
    const auto cell = [](float units) {
      const float cell = std::floor(units / kCellUnits);
      return static_cast<int>(cell <= kFarthest ? std::max(cell, -kFarthest) : kFarthest);
    };
    return {cell(bounds.min.x), cell(bounds.min.y), cell(bounds.max.x), cell(bounds.max.y)};
  }
  std::int64_t Count() const {
    return std::int64_t{right - left + 1} * std::int64_t{top - bottom + 1};
  }
  static std::uint64_t Key(int x, int y) {
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
  }
};

struct Renderers {
  // Those culled one by one.
  std::vector<WorldRenderer*> unsettled;
  std::unordered_map<std::uint64_t, std::vector<Filed>> cells;
  std::vector<Filed> large;
  // Those of the files that overlap the view in this frame, as met.
  std::vector<WorldRenderer*> overlapping;
  std::vector<Sorted> inView;
  std::vector<Sorted> sortSpare;
  Event<const Rect&> beforeCull;
  Rect lastView;
  std::int64_t frame = 0;
  std::uint32_t nextSerial = 0;
};

constexpr float kWorldUnitsPerArtUnit = 1 / kArtUnitsPerWorldUnit;

// Met one at a time with a cold cache, each renderer and then its node waited for memory on its
// own, and culling and drawing the campus took three times as long as with a warm cache. So the
// loops ask first for the renderer a few places ahead, and later for what it points to, once the
// renderer has come in.
constexpr std::size_t kRendererAhead = 16;
constexpr std::size_t kPointeesAhead = 8;
constexpr std::size_t kParentAhead = 4;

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

// The node's map within its parent, worked out as the node works out its own.
Affine LocalMap(const Node& node, float height = 1) {
  return Affine::From(node.LocalPosition(), node.Scale() * Vec2{1, height}, node.Rotation());
}

// The map to the world that `node` would have if the node `lift` steps up had its height scaled,
// in the same steps as the nodes' own, so that a bobbing figure lands on the same pixels as a
// scaled one.
Affine BobbedToWorld(const Node& node, int lift, float height) {
  const Node* parent = node.Parent();
  if (lift > 0 && parent) return BobbedToWorld(*parent, lift - 1, height) * LocalMap(node);
  return parent ? parent->ToWorld() * LocalMap(node, height) : LocalMap(node, height);
}

float HeightOf(const Bob& bob) {
  const double cycles = Time::Now() * bob.cyclesPerSecond + bob.delay;
  return bob.curve->Evaluate(static_cast<float>(std::fmod(cycles, bob.period)));
}

}  // namespace

// Moves renderers between the list of those culled one by one and the files of settled ones.
struct Culling {
  static void Unsettle(WorldRenderer& renderer) {
    Renderers& renderers = State<Renderers>();
    if (renderer.settled_) {
      renderer.settled_ = false;
      renderer.stillFrames_ = 0;
      Unfile(renderers, renderer);
    }
    if (renderer.slot_ < 0) {
      renderer.slot_ = static_cast<int>(renderers.unsettled.size());
      renderers.unsettled.push_back(&renderer);
    }
  }

  static void Leave(WorldRenderer& renderer) {
    Renderers& renderers = State<Renderers>();
    if (renderer.settled_) {
      renderer.settled_ = false;
      renderer.node().UnwatchPlace();
      Unfile(renderers, renderer);
    }
    if (renderer.slot_ >= 0) TakeOffList(renderers, renderer);
  }

  // Called for an unsettled renderer, with its bounds in this frame.
  static void Notice(WorldRenderer& renderer, const Rect& bounds) {
    if (bounds != renderer.lastBounds_) {
      renderer.lastBounds_ = bounds;
      renderer.stillFrames_ = 0;
      return;
    }
    if (!renderer.CanSettle() || ++renderer.stillFrames_ < kFramesToSettle) return;
    Renderers& renderers = State<Renderers>();
    TakeOffList(renderers, renderer);
    renderer.settled_ = true;
    renderer.settledBounds_ = renderer.SettledBounds();
    renderer.node().WatchPlace();
    const Filed filed{&renderer, renderer.settledBounds_};
    const Cells cells = Cells::Of(filed.bounds);
    if (cells.Count() > kMostCells) return renderers.large.push_back(filed);
    for (int x = cells.left; x <= cells.right; ++x) {
      for (int y = cells.bottom; y <= cells.top; ++y) {
        renderers.cells[Cells::Key(x, y)].push_back(filed);
      }
    }
  }

  // Calls `visit` with each settled renderer whose bounds overlap the view, once.
  template <class Visit>
  static void ForEachSettledIn(Renderers& renderers, const Rect& view, Visit visit) {
    // The files alone tell which overlap. Only then are the renderers and their nodes met, each
    // asked for a few places ahead, rather than each waited for in turn.
    auto& overlapping = renderers.overlapping;
    overlapping.clear();
    const auto look = [&](const std::vector<Filed>& files) {
      for (const Filed& filed : files) {
        if (view.Overlaps(filed.bounds)) overlapping.push_back(filed.renderer);
      }
    };
    look(renderers.large);
    const Cells cells = Cells::Of(view);
    // A view wider than the files are many looks through them all.
    if (cells.Count() > std::ssize(renderers.cells)) {
      for (const auto& [key, files] : renderers.cells) look(files);
    } else {
      for (int x = cells.left; x <= cells.right; ++x) {
        for (int y = cells.bottom; y <= cells.top; ++y) {
          const auto found = renderers.cells.find(Cells::Key(x, y));
          if (found != renderers.cells.end()) look(found->second);
        }
      }
    }
    FetchingAhead(
        overlapping, [](const WorldRenderer* renderer) { return renderer; },
        [&](WorldRenderer* renderer) {
          if (renderer->seenFrame_ == renderers.frame) return;
          renderer->seenFrame_ = renderers.frame;
          visit(*renderer);
        });
  }

 private:
  static void TakeOffList(Renderers& renderers, WorldRenderer& renderer) {
    auto& list = renderers.unsettled;
    list[renderer.slot_] = list.back();
    list[renderer.slot_]->slot_ = renderer.slot_;
    list.pop_back();
    renderer.slot_ = -1;
  }

  static void Unfile(Renderers& renderers, const WorldRenderer& renderer) {
    const auto remove = [&](std::vector<Filed>& files) {
      const auto found = std::ranges::find(files, &renderer, &Filed::renderer);
      if (found == files.end()) return;
      *found = files.back();
      files.pop_back();
    };
    const Cells cells = Cells::Of(renderer.settledBounds_);
    if (cells.Count() > kMostCells) return remove(renderers.large);
    for (int x = cells.left; x <= cells.right; ++x) {
      for (int y = cells.bottom; y <= cells.top; ++y) {
        const auto found = renderers.cells.find(Cells::Key(x, y));
        if (found == renderers.cells.end()) continue;
        remove(found->second);
        if (found->second.empty()) renderers.cells.erase(found);
      }
    }
  }
};

WorldRenderer::WorldRenderer() : serial_(State<Renderers>().nextSerial++) {}

void WorldRenderer::FetchAhead() const { Prefetch(&node(), Node::kMapBytes); }

void WorldRenderer::OnEnable() {
  stillFrames_ = 0;
  Culling::Unsettle(*this);
}

void WorldRenderer::OnDisable() { Culling::Leave(*this); }

// The node's watch is spent with the notice.
void WorldRenderer::OnPlaceChanged() {
  if (settled_) Culling::Unsettle(*this);
}

void WorldRenderer::Moved() {
  stillFrames_ = 0;
  if (!settled_) return;
  node().UnwatchPlace();
  Culling::Unsettle(*this);
}

Event<const Rect&>& WorldRenderer::BeforeCull() { return State<Renderers>().beforeCull; }

Rect WorldRenderer::LastView() { return State<Renderers>().lastView; }

bool WorldRenderer::InView() const { return seenFrame_ == State<Renderers>().frame; }

int WorldRenderer::UnsettledCount() {
  return static_cast<int>(State<Renderers>().unsettled.size());
}

void WorldRenderer::DrawAll(const Camera& camera, DrawList& list) {
  Renderers& renderers = State<Renderers>();
  ++renderers.frame;
  const Rect view = camera.ViewRect();
  renderers.beforeCull(view);
  renderers.lastView = view;
  renderers.inView.clear();
  const auto take = [&](const WorldRenderer& renderer) {
    renderer.seenFrame_ = renderers.frame;
    const float height = renderer.node().Position().y + renderer.sortingOffset;
    renderers.inView.emplace_back(renderer.sortingLayer, renderer.sortingOrder, -height,
                                  renderer.serial_, &renderer);
  };
  Culling::ForEachSettledIn(renderers, view, take);
  // By index, as a renderer that settles leaves the list.
  auto& unsettled = renderers.unsettled;
  for (std::size_t i = unsettled.size(); i-- > 0;) {
    if (i >= kRendererAhead) Prefetch(unsettled[i - kRendererAhead], sizeof(SpriteRenderer));
    if (i >= kPointeesAhead) unsettled[i - kPointeesAhead]->FetchAhead();
    // A moving renderer's node mostly moves with its parent, whose map is then stale too.
    if (i >= kParentAhead) {
      if (const Node* parent = unsettled[i - kParentAhead]->node().Parent()) {
        Prefetch(parent, Node::kMapBytes);
      }
    }
    WorldRenderer& renderer = *unsettled[i];
    const Rect bounds = renderer.WorldBounds();
    if (view.Overlaps(bounds)) take(renderer);
    Culling::Notice(renderer, bounds);
  }
  SortByKey(renderers.inView, renderers.sortSpare);
  if constexpr (kSelfChecking) {
    std::vector<const WorldRenderer*> taken(renderers.inView.size());
    std::ranges::transform(renderers.inView, taken.begin(), &Sorted::renderer);
    CullCheck::Frame(view, renderers.unsettled, taken);
  }

  const DrawContext context{
      .list = &list, .view = camera.WorldToScreenMap(), .clip = {{}, ScreenSize()}};
  list.SetArtScale(context.view.xAxis.Length() * kWorldUnitsPerArtUnit);
  FetchingAhead(
      renderers.inView, [](const Sorted& entry) { return entry.renderer; },
      [&](const Sorted& entry) { entry.renderer->Draw(context); });
}

Rect SpriteRenderer::ArtBoxOf(Sprite sprite, const std::optional<Vec2>& drawSize) {
  const Rect box = sprite.Box();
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

Rect SpriteRenderer::BoundsOf(const Rect& art) const {
  if (!bob_) return FromArtUnits(node().ToWorld()).Bounds(art);
  // The box in the frame of the node that bobs, where the bob only scales heights.
  const Node* bobbing = &node();
  Affine toBobbing = FromArtUnits({});
  for (int step = 0; step < bob_->lift && bobbing->Parent(); ++step) {
    toBobbing = LocalMap(*bobbing) * toBobbing;
    bobbing = bobbing->Parent();
  }
  Rect box = toBobbing.Bounds(art);
  // A little room for the rounding of the curve and of the maps.
  constexpr float kSlack = 1e-4f;
  const float low = bobLow_ * (1 - kSlack);
  const float high = bobHigh_ * (1 + kSlack);
  box = {{box.min.x, std::min(box.min.y * low, box.min.y * high)},
         {box.max.x, std::max(box.max.y * low, box.max.y * high)}};
  return bobbing->ToWorld().Bounds(box);
}

Affine SpriteRenderer::ArtToWorld() const {
  if (!bob_) return FromArtUnits(node().ToWorld());
  return FromArtUnits(BobbedToWorld(node(), bob_->lift, HeightOf(*bob_)));
}

Rect SpriteRenderer::WorldBounds() const { return BoundsOf(FlippedArtBox()); }

Rect SpriteRenderer::SettledBounds() const {
  const Rect box = ArtBox();
  const Rect either{{std::min(box.min.x, -box.max.x), std::min(box.min.y, -box.max.y)},
                    {std::max(box.max.x, -box.min.x), std::max(box.max.y, -box.min.y)}};
  return BoundsOf(either);
}

void SpriteRenderer::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return;
  Moved();
  sprite_ = sprite;
  artBox_ = ArtBoxOf(sprite_, drawSize_);
}

void SpriteRenderer::SetDrawSize(std::optional<Vec2> size) {
  if (size == drawSize_) return;
  Moved();
  drawSize_ = size;
  artBox_ = ArtBoxOf(sprite_, drawSize_);
}

void SpriteRenderer::SetBob(std::optional<Bob> bob) {
  // Without a curve there is no height to follow.
  if (bob && !bob->curve) bob.reset();
  if (bob == bob_) return;
  Moved();
  bob_ = bob;
  std::tie(bobLow_, bobHigh_) = bob ? bob->curve->Range() : std::pair{1.0f, 1.0f};
}

void SpriteRenderer::FetchAhead() const {
  WorldRenderer::FetchAhead();
  if (sprite_) Prefetch(sprite_.data());
  if (material) Prefetch(material.get());
}

void SpriteRenderer::Draw(const DrawContext& context) const {
  if (!sprite_ && !drawSize_) return;
  context.Paint(sprite_, ArtToWorld(), FlippedArtBox(), color, *this, material.get());
}

WorldCanvas& WorldCanvas::AddTo(Node& parent, std::string_view name, int layer, int order) {
  Node& node = parent.AddChild(std::string(name));
  node.SetScale(kWorldUnitsPerArtUnit);
  return node.Add<WorldCanvas>(layer, order);
}

Rect WorldCanvas::WorldBounds() const {
  return Rect::Around(node().Position(), {2 * reach_, 2 * reach_});
}

void WorldCanvas::SetReach(float reach) {
  if (reach == reach_) return;
  Moved();
  reach_ = reach;
}

void WorldCanvas::Draw(const DrawContext& context) const { DrawUiTree(node(), context); }

}  // namespace engine
