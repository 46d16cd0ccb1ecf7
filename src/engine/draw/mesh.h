// The triangles behind a DrawList. Shapes are clipped here rather than by the graphics card, and a
// shape joins an earlier batch of its texture whenever nothing drawn since lies under it. So
// neither masks nor labels between pictures cost draw calls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

namespace engine {

class TexturePage;

// In a Batch the position counts y downwards, as SDL does; everywhere else upwards.
struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

// A convex shape.
struct Polygon {
  // A quad cut by a wedge and then by a rectangle.
  static constexpr int kMaxCorners = 12;

  // A rectangle showing the part of a page between `uv.min` and `uv.max`.
  static Polygon Of(const Rect& rect, const Rect& uv, Pixel color);
  // Keeps the side of the line through `point` to which `normal` points.
  void Cut(Vec2 point, Vec2 normal);

  std::array<Vertex, kMaxCorners> corners;
  int count = 0;
};

// What the triangles of one draw call share. Without a page they are plain colour.
struct Brush {
  const TexturePage* page = nullptr;
  bool additive = false;

  friend bool operator==(Brush, Brush) = default;
};

// A list of plain values that grows by whole shapes: room for a shape's corners is made once and
// then written, rather than checked for each corner as it is pushed. Emptied, it keeps its room.
template <class T>
class ShapeList {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return room_.data(); }
  const T& front() const { return room_.front(); }
  const T& operator[](std::size_t i) const { return room_[i]; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  void clear() { size_ = 0; }

  // Room for `count` more at the end, to be written by the caller.
  T* Extend(std::size_t count) {
    if (size_ + count > room_.size()) Grow(size_ + count);
    return room_.data() + std::exchange(size_, size_ + count);
  }

 private:
  [[gnu::noinline]] void Grow(std::size_t least) {
    room_.resize(std::max(least, 2 * room_.size()));
  }

  std::vector<T> room_;
  std::size_t size_ = 0;
};

struct Batch {
  Brush brush;
  ShapeList<Vertex> vertices;
  ShapeList<int> indices;
};

class Mesh {
 public:
  void Begin(Vec2 screenSize, Color background);

  void AddRect(Brush brush, const Affine& toScreen, const Rect& rect, const Rect& uv, Pixel color);
  // The corners of a convex shape in screen pixels.
  void Add(Brush brush, std::span<const Vertex> corners);

  // Until EndRun, the shapes of `brush` within `bounds` join one batch, found once for all of them,
  // as a sprite's slices or tiles would otherwise each look through the grid. A shape of another
  // brush, or beyond the bounds, ends the run and finds its batch alone.
  void BeginRun(Brush brush, const Rect& bounds);
  void EndRun() { run_.reset(); }

  void PushClip(const Rect& rect) {
    EndRun();
    clips_.push_back(Clip().Intersection(rect));
  }
  void PopClip() {
    EndRun();
    clips_.pop_back();
  }
  const Rect& Clip() const { return clips_.back(); }

  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
  Vec2 ScreenSize() const { return screenSize_; }
  Color Background() const { return background_; }

 private:
  static constexpr int kGridSide = 64;

  struct Run {
    Brush brush;
    Rect bounds;
    // Found with the first shape, so that a run that adds none makes no batch.
    std::optional<std::size_t> batch;
  };

  void Append(Batch& batch, std::span<const Vertex> corners) const;
  // For a shape of `brush` whose visible part is `visible`.
  Batch& BatchOf(Brush brush, const Rect& visible);
  Batch& BatchFor(Brush brush, const Rect& bounds);

  Vec2 screenSize_;
  Color background_;
  std::vector<Rect> clips_{Rect{}};
  // Those past the count are spare: they keep their memory for later frames.
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
  // For each cell of a grid over the screen, the last batch that paints there.
  std::array<std::uint16_t, kGridSide * kGridSide> topBatch_{};
  Vec2 cellsPerPixel_;
  std::optional<Run> run_;
};

}  // namespace engine
