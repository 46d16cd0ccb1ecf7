/*
 * Puts a page together from strips, each starting where the one before ended, so a strip needs at
 * least one row for the loop to move on.
 */
#include "engine/draw/texture_page.h"

#include <string>

#include "engine/core/errors.h"

namespace engine {

Bitmap TexturePage::Pixels() const {
  Bitmap whole(width_, height_);
  for (int top = 0; top < height_;) {
    const Bitmap strip = Strip(top);
    std::ranges::copy(strip.pixels, &whole.At(0, top));
    top += strip.height;
  }
  return whole;
}

Bitmap AtlasPage::Strip(int top) const {
  const std::string file = stem_.string() + '-' + std::to_string(top) + ".png";
  Bitmap bitmap = Bitmap::Load(file);
  // A strip reaching past the page would make Pixels write beyond its bitmap.
  if (bitmap.width != Width() || top + bitmap.height > Height()) {
    throw FatalError("The picture " + file + " does not match its index.");
  }
  if (!grey_) return bitmap;
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel != Pixel{}) pixel = Pixel::From(Greyed(pixel.ToColor()));
  }
  return bitmap;
}

}  // namespace engine
