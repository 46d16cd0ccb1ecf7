#include "engine/draw/mesh.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  // Most shapes have one colour, which the blend would give back to the byte.
  const Pixel color =
      a.color == b.color ? a.color : Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t));
  return {Lerp(a.position, b.position, t), color, Lerp(a.uv, b.uv, t)};
}

std::array<Vertex, 4> CornersOf(const Affine& map, const Rect& rect, const Rect& uv, Pixel color) {
  const Vec2 left = map.xAxis * rect.min.x + map.origin;
  const Vec2 right = map.xAxis * rect.max.x + map.origin;
  const Vec2 bottom = map.yAxis * rect.min.y;
  const Vec2 top = map.yAxis * rect.max.y;
  return {{{left + bottom, color, uv.min},
           {right + bottom, color, {uv.max.x, uv.min.y}},
           {right + top, color, uv.max},
           {left + top, color, {uv.min.x, uv.max.y}}}};
}

Rect BoundsOf(std::span<const Vertex> corners) {
  Rect bounds{corners.front().position, corners.front().position};
  for (const Vertex& corner : corners.subspan(1)) {
    const auto [x, y] = corner.position;
    bounds = {{std::min(bounds.min.x, x), std::min(bounds.min.y, y)},
              {std::max(bounds.max.x, x), std::max(bounds.max.y, y)}};
  }
  return bounds;
}

// Room for a shape's corners that nothing fills first: an array of corners would be zeroed whole
// before each cut.
class CornerRoom {
 public:
  Vertex* begin() { return std::launder(reinterpret_cast<Vertex*>(bytes_)); }

 private:
  alignas(Vertex) std::byte bytes_[sizeof(Vertex) * Polygon::kMaxCorners];
};

// Writes to `to` the corners of `from` on the side of the line through `point` to which `normal`
// points, and where the line crosses the edges, at most Polygon::kMaxCorners; returns how many.
int CutCorners(std::span<const Vertex> from, Vec2 point, Vec2 normal, Vertex* to) {
  if (from.empty()) return 0;
  const auto depthOf = [&](const Vertex& corner) {
    const Vec2 offset = corner.position - point;
    return offset.x * normal.x + offset.y * normal.y;
  };
  const float firstDepth = depthOf(from.front());
  const int count = static_cast<int>(from.size());
  int kept = 0;
  float a = firstDepth;
  for (int i = 0; i < count && kept + 2 <= Polygon::kMaxCorners; ++i) {
    const int next = i + 1 < count ? i + 1 : 0;
    const float b = next == 0 ? firstDepth : depthOf(from[next]);
    if (a >= 0) std::construct_at(to + kept++, from[i]);
    if (a * b < 0) std::construct_at(to + kept++, Between(from[i], from[next], a / (a - b)));
    a = b;
  }
  return kept;
}

}  // namespace

Polygon Polygon::Of(const Rect& rect, const Rect& uv, Pixel color) {
  const std::array<Vertex, 4> corners = CornersOf({}, rect, uv, color);
  Polygon polygon{.count = static_cast<int>(corners.size())};
  std::ranges::copy(corners, polygon.corners.begin());
  return polygon;
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
  CornerRoom kept;
  count = CutCorners(std::span(corners).first(count), point, normal, kept.begin());
  std::copy_n(kept.begin(), count, corners.begin());
}

void Mesh::Begin(Vec2 screenSize, Color background) {
  screenSize_ = screenSize;
  background_ = background;
  clips_.assign(1, {{}, screenSize});
  batchCount_ = 0;
  run_.reset();
  topBatch_.fill(0);
  // A little short, so that the screen's far edges still fall into the last cells.
  cellsPerPixel_ = {(kGridSide - 0.5f) / screenSize.x, (kGridSide - 0.5f) / screenSize.y};
}

void Mesh::AddRect(Brush brush, const Affine& toScreen, const Rect& rect, const Rect& uv,
                   Pixel color) {
  Add(brush, CornersOf(toScreen, rect, uv, color));
}

void Mesh::Add(Brush brush, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const Rect bounds = BoundsOf(corners);
  const Rect& clip = Clip();
  const Rect visible = bounds.Intersection(clip);
  if (!(visible.Width() > 0 && visible.Height() > 0)) return;
  Batch& batch = BatchOf(brush, visible);
  if (visible == bounds) return Append(batch, corners);

  // The cuts take turns between two rooms, each reading what the one before wrote.
  std::array<CornerRoom, 2> rooms;
  std::span<const Vertex> shape = corners;
  const auto cut = [&](Vec2 point, Vec2 normal) {
    Vertex* room = rooms[shape.data() == rooms[0].begin() ? 1 : 0].begin();
    shape = {room, static_cast<std::size_t>(CutCorners(shape, point, normal, room))};
  };
  if (bounds.min.x < clip.min.x) cut(clip.min, {1, 0});
  if (bounds.min.y < clip.min.y) cut(clip.min, {0, 1});
  if (bounds.max.x > clip.max.x) cut(clip.max, {-1, 0});
  if (bounds.max.y > clip.max.y) cut(clip.max, {0, -1});
  Append(batch, shape);
}

void Mesh::Append(Batch& batch, std::span<const Vertex> corners) const {
  const int first = static_cast<int>(batch.vertices.size());
  Vertex* vertex = batch.vertices.Extend(corners.size());
  for (const auto& [position, color, uv] : corners) {
    *vertex++ = {{position.x, screenSize_.y - position.y}, color, uv};
  }
  // A fan from the first corner.
  if (corners.size() < 3) return;
  int* index = batch.indices.Extend(3 * (corners.size() - 2));
  for (int i = 2; i < std::ssize(corners); ++i) {
    *index++ = first;
    *index++ = first + i - 1;
    *index++ = first + i;
  }
}

void Mesh::BeginRun(Brush brush, const Rect& bounds) {
  // A little wider, as the shapes' corners are worked out apart from the bounds and may round
  // beyond them.
  constexpr Vec2 kSlack{0.01f, 0.01f};
  const Rect visible = Rect{bounds.min - kSlack, bounds.max + kSlack}.Intersection(Clip());
  if (visible.Width() > 0 && visible.Height() > 0) {
    run_ = Run{.brush = brush, .bounds = visible};
  } else {
    run_.reset();
  }
}

Batch& Mesh::BatchOf(Brush brush, const Rect& visible) {
  if (!run_) return BatchFor(brush, visible);
  const Rect& within = run_->bounds;
  if (run_->brush != brush || visible.min.x < within.min.x || visible.min.y < within.min.y ||
      visible.max.x > within.max.x || visible.max.y > within.max.y) {
    run_.reset();
    return BatchFor(brush, visible);
  }
  // Every cell of the run's bounds names its batch from then on, so none of its shapes needs to
  // look again.
  if (!run_->batch) {
    run_->batch = static_cast<std::size_t>(&BatchFor(brush, within) - batches_.data());
  }
  return batches_[*run_->batch];
}

Batch& Mesh::BatchFor(Brush brush, const Rect& bounds) {
  const Vec2 low = bounds.min * cellsPerPixel_;
  const Vec2 high = bounds.max * cellsPerPixel_;
  const auto forEachCell = [&](auto visit) {
    const int left = static_cast<int>(low.x);
    const int right = static_cast<int>(high.x);
    for (int row = static_cast<int>(low.y); row <= static_cast<int>(high.y); ++row) {
      std::uint16_t* cells = &topBatch_[row * kGridSide];
      for (int column = left; column <= right; ++column) visit(cells[column]);
    }
  };

  std::uint16_t index = 0;
  if (batchCount_ > 1) forEachCell([&](std::uint16_t top) { index = std::max(index, top); });
  while (index < batchCount_ && batches_[index].brush != brush) ++index;
  if (index == batchCount_) {
    if (++batchCount_ > batches_.size()) batches_.emplace_back();
    batches_[index].brush = brush;
    batches_[index].vertices.clear();
    batches_[index].indices.clear();
  }
  if (index > 0) forEachCell([&](std::uint16_t& top) { top = index; });
  return batches_[index];
}

}  // namespace engine
