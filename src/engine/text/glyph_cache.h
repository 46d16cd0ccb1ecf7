// Pictures of letters and of their outlines, in white, on pages that all labels share. Letters are
// drawn at up to twice their size on screen, from a short ladder of sizes: they stay sharp at any
// position, and neither zooming nor changing numbers keeps adding to the cache.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TexturePage;
struct Coverage;
struct Letter;

struct Glyph {
  // Null for a letter without ink.
  const TexturePage* page = nullptr;
  // About the pen on the baseline, in multiples of the font size.
  Rect box;
  Rect uv;
};

class GlyphCache {
 public:
  static GlyphCache& Instance();

  GlyphCache();
  ~GlyphCache();

  // `outline` widens the letter by that multiple of the font size. Good until the next frame,
  // and for as long after it as the generation stays the same.
  const Glyph& Get(const Letter& letter, float screenPixels, float outline);
  // Changes when the cache starts over, which it does only before the frame's first letter. Asked
  // before a frame's first letter, too, it may start over then.
  std::uint64_t Generation();

 private:
  class Page;

  void StartOverIfFull();
  Glyph Store(const Coverage& ink, int sizePixels);

  // By letter, size in pixels and outline in steps.
  std::map<std::tuple<const Letter*, int, int>, Glyph> glyphs_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::size_t openPage_ = 0;
  std::int64_t frame_ = 0;
  std::uint64_t generation_ = 1;
};

}  // namespace engine
