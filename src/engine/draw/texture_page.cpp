#include "engine/draw/texture_page.h"

namespace engine {

Bitmap AtlasPage::Pixels() const {
  Bitmap bitmap = Bitmap::Load(file_);
  if (!grey_) return bitmap;
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel != Pixel{}) pixel = Pixel::From(Greyed(pixel.ToColor()));
  }
  return bitmap;
}

}  // namespace engine
