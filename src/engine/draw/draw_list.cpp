/*
 * Turns sprites and quads into triangles in a Mesh. AddSprite picks the frame for the current
 * level and has a SpritePainter lay the sprite out as one piece, nine slices or tiles. A piece is
 * a pair of Spans in the box's own coordinates; PaintPiece trims them to what the frame keeps of
 * the sprite, then to the filled part, and only after that finds their place on the page and the
 * screen.
 */
#include "engine/draw/draw_list.h"

#include <utility>

#include "engine/draw/mesh.h"
#include "engine/draw/sprite_library.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr SpriteFrame kPlainFrame{.kept = kWhole};

// Along one axis: a stretch of the box, and the fractions of the sprite that it shows.
struct Span {
  float from;
  float to;
  float sourceFrom;
  float sourceTo;

  // Drops what shows nothing of the sprite between the two fractions. False if nothing is left.
  // The rate is worked out only where something is cut, which most pieces are not.
  bool KeepSource(float low, float high) {
    // The middle slice can show a single fraction, which has no rate to divide by, so it stays or
    // goes as a whole.
    if (sourceTo == sourceFrom) return sourceFrom >= low && sourceFrom <= high && to > from;
    if (sourceFrom < low || sourceTo > high) {
      // Taken before either end moves. A stretch from 0 to 100 that shows 0 to 1, kept from 0.2 to
      // 0.9, has a rate of 100 and shrinks to 20 to 90.
      const float perSource = (to - from) / (sourceTo - sourceFrom);
      if (sourceFrom < low) from += (low - std::exchange(sourceFrom, low)) * perSource;
      if (sourceTo > high) to -= (std::exchange(sourceTo, high) - high) * perSource;
    }
    return to > from;
  }
  // The same for a stretch of the box.
  bool Keep(float low, float high) {
    // Also keeps the division below from meeting an empty stretch.
    if (!(to > from)) return false;
    if (from < low || to > high) {
      const float perBox = (sourceTo - sourceFrom) / (to - from);
      if (from < low) sourceFrom += (low - std::exchange(from, low)) * perBox;
      if (to > high) sourceTo -= (std::exchange(to, high) - high) * perBox;
    }
    return to > from;
  }
};

// Paints the pieces that one sprite is cut into: the whole, nine slices or many tiles.
class SpritePainter {
 public:
  SpritePainter(Mesh& mesh, const SpriteFrame& frame, const Affine& toScreen, const Rect& box,
                Color tint, const Look& look)
      : mesh_(mesh),
        frame_(frame),
        look_(look),
        brush_{look.grey ? frame.greyPage : frame.page, look.additive},
        color_(Pixel::From(look.grey ? Greyed(tint) : tint)),
        toScreen_(toScreen),
        box_(box),
        filled_(box) {
    if (look.flipX || look.flipY) {
      // Mirrors about the centre: in a box from 10 to 30 the offset is 20 + 20 = 40, so 10 lands
      // on 30. The fill is measured before mirroring, so a flipped sprite fills from the other
      // side.
      const Vec2 mirror{look.flipX ? -1.0f : 1.0f, look.flipY ? -1.0f : 1.0f};
      toScreen_ = toScreen * Affine::From(box.Center() - box.Center() * mirror, mirror);
    }
    if (look.fillAmount >= 1) return;
    // A box from 0 to 200 filled by 0.25 from the left ends at 50. A clockwise fill leaves filled_
    // whole and is cut in PaintPiece.
    const Vec2 reach = Lerp(box.min, box.max, look.fillAmount);
    if (look.fillMethod == FillMethod::LeftToRight) filled_.max.x = reach.x;
    if (look.fillMethod == FillMethod::BottomToTop) filled_.max.y = reach.y;
  }

  void PaintWhole() { PaintPiece({box_.min.x, box_.max.x, 0, 1}, {box_.min.y, box_.max.y, 0, 1}); }

  void PaintSlices(const SpriteData& sprite) {
    mesh_.BeginRun(brush_, toScreen_.Bounds(filled_));
    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec2 borders = sprite.lowBorder + sprite.highBorder;
    float scale = look_.sliceScale;
    // Borders of 20 and 20 in a box 30 wide give 30 / 40 = 0.75, so each takes 15 and the middle
    // is empty. The next test starts from this scale and can only lower it.
    if (borders.x * scale > box_.Width()) scale = box_.Width() / borders.x;
    if (borders.y * scale > box_.Height()) scale = box_.Height() / borders.y;

    const auto slices = [&](float Vec2::*axis) {
      const float innerFrom = box_.min.*axis + sprite.lowBorder.*axis * scale;
      const float innerTo = box_.max.*axis - sprite.highBorder.*axis * scale;
      const float low = sprite.lowBorder.*axis / sprite.box.Size().*axis;
      // Never below low, even where the borders overlap. Borders of 32 and 32 on a sprite 64 wide
      // make both 0.5.
      const float high = std::max(low, 1 - sprite.highBorder.*axis / sprite.box.Size().*axis);
      return std::array<Span, 3>{{{box_.min.*axis, innerFrom, 0, low},
                                  {innerFrom, innerTo, low, high},
                                  {innerTo, box_.max.*axis, high, 1}}};
    };
    const auto columns = slices(&Vec2::x);
    for (const Span& row : slices(&Vec2::y)) {
      for (const Span& column : columns) PaintPiece(column, row);
    }
  }

  void PaintTiles(Vec2 tile) {
    if (tile.x < 1 || tile.y < 1) return;
    mesh_.BeginRun(brush_, toScreen_.Bounds(filled_));
    // The clip is brought back from the screen into the box's coordinates, so that only tiles that
    // may show are visited.
    const Rect seen = filled_.Intersection(toScreen_.Inverse().Bounds(mesh_.Clip()));
    const Vec2 origin = box_.min + look_.tileOffset;
    // Edges are worked out from the tile's number, not by adding up, so one tile ends exactly
    // where the next begins.
    const auto tileAt = [&](float Vec2::*axis, int number) {
      return Span{origin.*axis + tile.*axis * static_cast<float>(number),
                  origin.*axis + tile.*axis * static_cast<float>(number + 1), 0, 1};
    };
    // Rounded down, not towards zero: with the origin at 10, tiles of 32 and a view from 0, -10 /
    // 32 gives column -1, which covers -22 to 10. Column 0 would leave a gap.
    const int firstColumn = static_cast<int>(std::floor((seen.min.x - origin.x) / tile.x));
    const int firstRow = static_cast<int>(std::floor((seen.min.y - origin.y) / tile.y));
    for (int row = firstRow; tileAt(&Vec2::y, row).from < seen.max.y; ++row) {
      for (int column = firstColumn; tileAt(&Vec2::x, column).from < seen.max.x; ++column) {
        PaintPiece(tileAt(&Vec2::x, column), tileAt(&Vec2::y, row));
      }
    }
  }

 private:
  void PaintPiece(Span x, Span y) {
    const Rect& kept = frame_.kept;
    if (!x.KeepSource(kept.min.x, kept.max.x) || !x.Keep(filled_.min.x, filled_.max.x)) return;
    if (!y.KeepSource(kept.min.y, kept.max.y) || !y.Keep(filled_.min.y, filled_.max.y)) return;
    const Rect rect{{x.from, y.from}, {x.to, y.to}};
    const Rect uv{PageAt({x.sourceFrom, y.sourceFrom}), PageAt({x.sourceTo, y.sourceTo})};
    if (look_.fillMethod != FillMethod::Clockwise || look_.fillAmount >= 1) {
      return mesh_.AddRect(brush_, toScreen_, rect, uv, color_);
    }
    // More than half a turn is not convex, so it takes two wedges.
    const Polygon piece = Polygon::Of(rect, uv, color_);
    PaintWedge(piece, 0, std::min(look_.fillAmount, 0.5f));
    if (look_.fillAmount > 0.5f) PaintWedge(piece, 0.5f, look_.fillAmount);
  }

  // Turns count clockwise from the top.
  void PaintWedge(Polygon piece, float fromTurns, float toTurns) {
    const auto onward = [](float turns) {
      // The way a clock hand's tip moves at that turn: (1, 0) at the top, (0, -1) after a quarter.
      // A wedge from 0 to 0.25 lies ahead of the first and behind the second, which leaves the
      // upper right quarter.
      return Vec2{std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)};
    };
    piece.Cut(box_.Center(), onward(fromTurns));
    piece.Cut(box_.Center(), -onward(toTurns));
    const auto corners = std::span(piece.corners).first(piece.count);
    // After the cuts, so that the wedge turns and mirrors with the sprite.
    for (Vertex& corner : corners) corner.position = toScreen_.Point(corner.position);
    mesh_.Add(brush_, corners);
  }

  Vec2 PageAt(Vec2 fraction) const {
    // Where the frame keeps the whole sprite, the sums below come to this, to the bit.
    if (keepsWhole_) return frame_.uv.min + fraction * frame_.uv.Size();
    // The page holds only the kept part, so fractions are measured from its edge: with 0.25 to
    // 0.75 kept, 0.5 falls in the middle of the frame's uv.
    const Vec2 offset = (fraction - frame_.kept.min) * frame_.uv.Size();
    return frame_.uv.min + Vec2{offset.x / frame_.kept.Width(), offset.y / frame_.kept.Height()};
  }

  Mesh& mesh_;
  const SpriteFrame& frame_;
  // Must stay declared after frame_, which it reads while the members are being initialised.
  const bool keepsWhole_ = frame_.kept == kWhole;
  const Look& look_;
  Brush brush_;
  Pixel color_;
  Affine toScreen_;
  Rect box_;
  Rect filled_;
};

}  // namespace

DrawList::DrawList() : mesh_(std::make_unique<Mesh>()) {}

DrawList::~DrawList() = default;

void DrawList::Begin(Vec2 screenSize, Color background) { mesh_->Begin(screenSize, background); }

void DrawList::SetArtScale(float pixelsPerArtUnit) {
  // Holds for the sprites added from here on, until the next call.
  level_ = SpriteLibrary::Current().LevelFor(pixelsPerArtUnit);
}

void DrawList::AddSprite(Sprite sprite, const Affine& toScreen, const Rect& box, Color tint,
                         const Look& look) {
  if (tint.a <= 0 || look.fillAmount <= 0) return;
  const SpriteData* data = sprite.data();
  SpritePainter painter(*mesh_, data ? data->frames[level_] : kPlainFrame, toScreen, box, tint,
                        look);
  // Tiling goes before slicing when a sprite has both; a sprite without data is painted as a plain
  // box.
  if (data && look.tiled) {
    painter.PaintTiles(data->box.Size() * look.sliceScale);
  } else if (data && data->sliced) {
    painter.PaintSlices(*data);
  } else {
    painter.PaintWhole();
  }
  mesh_->EndRun();
}

void DrawList::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
  std::array<Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {corners[i], Pixel::From(colors[i])};
  }
  mesh_->Add({}, vertices);
}

void DrawList::PushClip(const Rect& rect) { mesh_->PushClip(rect); }

void DrawList::PopClip() { mesh_->PopClip(); }

int DrawList::DrawCalls() const { return static_cast<int>(mesh_->Batches().size()); }

float DrawList::Overdraw() const {
  float area = 0;
  for (const Batch& batch : mesh_->Batches()) {
    const auto at = [&](std::size_t i) { return batch.vertices[batch.indices[i]].position; };
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
      // The determinant of two edges is twice the triangle's area, negative for one winding, hence
      // the abs. A quad over the whole screen adds two halves, so a result of 1 means the screen
      // was covered once.
      area += std::abs(Affine{at(i + 1) - at(i), at(i + 2) - at(i)}.Determinant()) / 2;
    }
  }
  return area / (mesh_->ScreenSize().x * mesh_->ScreenSize().y);
}

}  // namespace engine
