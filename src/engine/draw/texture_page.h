// A sheet of pictures or letters that triangles are textured from. It only knows how to come by its
// pixels; whoever draws keeps them, for as long as they are in use.
#pragma once

#include <filesystem>

#include "engine/draw/bitmap.h"

namespace engine {

class TexturePage {
 public:
  virtual ~TexturePage() = default;

  virtual Bitmap Pixels() const = 0;
  // Changes whenever the pixels do.
  virtual int Version() const { return 0; }
};

// A page that the asset build made.
class AtlasPage : public TexturePage {
 public:
  AtlasPage(std::filesystem::path file, bool grey) : file_(std::move(file)), grey_(grey) {}

  Bitmap Pixels() const override;

 private:
  std::filesystem::path file_;
  bool grey_;
};

}  // namespace engine
