// A sheet of pictures or letters that triangles are textured from. It only knows how to come by its
// pixels; whoever draws keeps them, for as long as they are in use.
#pragma once

#include <filesystem>

#include "engine/draw/bitmap.h"

namespace engine {

class TexturePage {
 public:
  TexturePage(int width, int height) : width_(width), height_(height) {}
  virtual ~TexturePage() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Some rows from `top` down, where `top` is 0, the end of another strip or the top of what
  // ChangedSince answers. Coming in strips, a large page is never in memory twice while it becomes
  // a texture.
  virtual Bitmap Strip(int top) const = 0;
  Bitmap Pixels() const;
  // Changes whenever the pixels do.
  virtual int Version() const { return 0; }

  // From `top` down to short of `bottom`.
  struct Rows {
    int top;
    int bottom;
  };
  // The rows that may differ from what the page held at an earlier version, so that a texture of
  // it need only take those again. Unless a page knows better, that is all of them.
  virtual Rows ChangedSince(int /*version*/) const { return {0, height_}; }

 private:
  int width_;
  int height_;
};

// A page that the asset build made: each strip is a file STEM-TOP.png.
class AtlasPage : public TexturePage {
 public:
  AtlasPage(std::filesystem::path stem, int width, int height, bool grey)
      : TexturePage(width, height), stem_(std::move(stem)), grey_(grey) {}

  Bitmap Strip(int top) const override;

 private:
  std::filesystem::path stem_;
  bool grey_;
};

}  // namespace engine
