/*
 * Rasterises the batches of a DrawList into a Bitmap, in their order, so that later ones paint
 * over earlier ones. Each triangle is snapped to a fine whole-number grid, tested at the centre of
 * each pixel in its bounds, then coloured, textured and blended there. Taking a picture has the
 * App fill a list first and then goes the same way.
 */
#include "engine/draw/picture.h"

#include <map>

#include "engine/app.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/draw/texture_page.h"

// SDL's own software renderer does not filter textured triangles, so its pictures would show jagged
// edges and text that no player sees.

namespace engine {
namespace {

// Whole numbers make neighbouring triangles agree exactly on whose a pixel is.
constexpr std::int64_t kSubpixels = 256;

// In subpixels. Across 2000 pixels a difference reaches 512000, whose square is far beyond 32
// bits.
struct Point {
  std::int64_t x;
  std::int64_t y;
};

Point Snap(Vec2 position) {
  return {std::llround(position.x * kSubpixels), std::llround(position.y * kSubpixels)};
}

// Twice the area of the triangle, positive when it runs clockwise on the picture.
std::int64_t Area(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A pixel whose centre is on an edge goes to the triangle below it or to its right.
bool Covers(std::int64_t area, Point from, Point to) {
  // Triangles on either side of a shared edge walk it in opposite directions, so exactly one of
  // them takes a centre that lies on it. Taken twice, a translucent shape would show a seam; taken
  // by neither, a gap.
  return area > 0 || (area == 0 && (to.y < from.y || (to.y == from.y && to.x > from.x)));
}

Color Sample(const Bitmap& texture, Vec2 uv) {
  const auto last = [](int size) { return static_cast<float>(size - 1); };
  // Texel centres lie at halves. In a texture 4 wide, uv.x 0.5 gives 1.5, which is halfway between
  // texels 1 and 2. Clamping makes the outermost texels carry on to the edge.
  const float x = std::clamp(uv.x * texture.width - 0.5f, 0.0f, last(texture.width));
  const float y = std::clamp(uv.y * texture.height - 0.5f, 0.0f, last(texture.height));
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, texture.width - 1);
  const auto row = [&](int at) {
    return Lerp(texture.At(left, at).ToColor(), texture.At(right, at).ToColor(), x - left);
  };
  return Lerp(row(top), row(std::min(top + 1, texture.height - 1)), y - top);
}

void Blend(Pixel& target, Color paint, bool additive) {
  if (paint.a <= 0) return;
  const Color under = target.ToColor();
  if (additive) {
    target = Pixel::From({under.r + paint.r * paint.a, under.g + paint.g * paint.a,
                          under.b + paint.b * paint.a, under.a});
    return;
  }
  // Colours are not premultiplied, so the paint's share is its alpha over the resulting one.
  // Half-opaque paint on an opaque pixel gives alpha 1 and share 0.5; on an empty pixel it gives
  // alpha 0.5 and share 1, so the colour hidden there leaves no trace. The early return keeps the
  // divisor above zero.
  const float alpha = Lerp(under.a, 1.0f, paint.a);
  target = Pixel::From(Lerp(under, paint, paint.a / alpha).WithAlpha(alpha));
}

void FillTriangle(Bitmap& picture, std::array<Vertex, 3> corners, const Bitmap* texture,
                  bool additive) {
  Point a = Snap(corners[0].position);
  Point b = Snap(corners[1].position);
  const Point c = Snap(corners[2].position);
  // The cover test expects clockwise corners. The vertices are swapped along with the points, so
  // that colours and uvs stay with their corners.
  if (Area(a, b, c) < 0) {
    std::swap(a, b);
    std::swap(corners[0], corners[1]);
  }
  const auto whole = static_cast<float>(Area(a, b, c));
  if (whole == 0) return;

  const auto pixelOf = [](std::int64_t subpixel, int size) {
    // Keeps the scan inside the picture. A triangle wholly outside still scans pixels at the
    // border, which the cover test then rejects.
    return std::clamp(static_cast<int>(subpixel / kSubpixels), 0, size - 1);
  };
  const int left = pixelOf(std::min({a.x, b.x, c.x}), picture.width);
  const int right = pixelOf(std::max({a.x, b.x, c.x}), picture.width);
  const int bottom = pixelOf(std::max({a.y, b.y, c.y}), picture.height);
  const std::array colors{corners[0].color.ToColor(), corners[1].color.ToColor(),
                          corners[2].color.ToColor()};
  const bool flat = colors[0] == colors[1] && colors[1] == colors[2];
  for (int y = pixelOf(std::min({a.y, b.y, c.y}), picture.height); y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Point centre{x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
      // Each share is the area opposite its corner, in the order a, b, c; together they make up
      // the whole.
      const std::array shares{Area(b, c, centre), Area(c, a, centre), Area(a, b, centre)};
      if (!Covers(shares[0], b, c) || !Covers(shares[1], c, a) || !Covers(shares[2], a, b)) {
        continue;
      }
      // Two blends weigh three corners. Shares of 2, 1 and 1 go a third of the way from the first
      // to the second, then a quarter towards the third: weights 0.5, 0.25 and 0.25. The lower
      // limit of 1 avoids dividing zero by zero when the centre is exactly on the third corner.
      const float towardsSecond = shares[1] / std::max<float>(shares[0] + shares[1], 1);
      const auto mix = [&](auto first, auto second, auto third) {
        return Lerp(Lerp(first, second, towardsSecond), third, shares[2] / whole);
      };
      Color paint = flat ? colors[0] : mix(colors[0], colors[1], colors[2]);
      if (texture) {
        paint = paint * Sample(*texture, mix(corners[0].uv, corners[1].uv, corners[2].uv));
      }
      Blend(picture.At(x, y), paint, additive);
    }
  }
}

}  // namespace

Bitmap RenderPicture(const DrawList& list) {
  const Mesh& mesh = list.mesh();
  Bitmap picture(static_cast<int>(mesh.ScreenSize().x), static_cast<int>(mesh.ScreenSize().y),
                 Pixel::From(mesh.Background()));
  // Several batches can use one page, so its pixels are fetched once a picture.
  std::map<const TexturePage*, Bitmap> textures;
  for (const auto& [brush, vertices, indices] : mesh.Batches()) {
    if (brush.page && !textures.contains(brush.page)) textures[brush.page] = brush.page->Pixels();
    const Bitmap* texture = brush.page ? &textures[brush.page] : nullptr;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      FillTriangle(picture,
                   {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]},
                   texture, brush.additive);
    }
  }
  return picture;
}

// Has the App draw anew into a list made for this call, so it needs a running App.
Bitmap TakePicture() {
  DrawList list;
  App::Current().Draw(list);
  return RenderPicture(list);
}

bool SavePicture(const std::filesystem::path& file) { return TakePicture().SavePng(file); }

}  // namespace engine
