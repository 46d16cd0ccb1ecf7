/*
 * Carries pictures between files and Bitmap by way of SDL surfaces, and greys colours.
 */
#include "engine/draw/bitmap.h"

#include <SDL_image.h>

#include "engine/core/errors.h"
#include "engine/draw/sdl_handles.h"

namespace engine {

SurfacePtr ViewAsSurface(const Bitmap& bitmap) {
  // The surface borrows the pixels without copying them, so the bitmap must outlive it and keep
  // its size. RGBA32 means the bytes r, g, b, a in that order on any machine, which is how Pixel
  // lies in memory.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                       bitmap.width, bitmap.height, 32,
                                                       bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const SurfacePtr surface(IMG_Load(file.c_str()));
  if (!surface) throw FatalError("The picture " + file.string() + " is missing or damaged.");
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) == 0;
}

Color Greyed(Color color) {
  // The weights add up to 1, so greys keep their brightness; pure green becomes 0.59.
  const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {luminance, luminance, luminance, color.a};
}

}  // namespace engine
