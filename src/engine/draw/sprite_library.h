// The index of the atlases (see tools/assets/atlas.py). Every sprite exists at a few resolutions,
// called levels. A library never changes once read, so all the Apps of a process share it.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/texture_page.h"

namespace engine {

inline constexpr int kSpriteLevels = 3;

// A sprite at one level, its clear margins trimmed off.
struct SpriteFrame {
  const TexturePage* page = nullptr;
  const TexturePage* greyPage = nullptr;
  // What is left, as fractions of the sprite's box with y up.
  Rect kept;
  // The page's coordinates at the corners `kept.min` and `kept.max`.
  Rect uv;
};

struct SpriteData {
  std::string_view name;
  Rect box;
  // The nine-slice's left and bottom borders, and its right and top ones, in art units.
  Vec2 lowBorder;
  Vec2 highBorder;
  bool sliced = false;
  std::array<SpriteFrame, kSpriteLevels> frames;
};

class SpriteLibrary {
 public:
  // That of the running App's assets. Throws a FatalError when the index is missing or damaged.
  static const SpriteLibrary& Current();

  explicit SpriteLibrary(const std::filesystem::path& atlasFolder);

  const SpriteData* Find(std::string_view name) const;
  // The coarsest level that still looks sharp at this scale.
  int LevelFor(float pixelsPerArtUnit) const;

 private:
  struct PageEntry {
    AtlasPage page;
    AtlasPage greyPage;
  };

  void ReadSprite(std::istream& fields, std::size_t firstPage);

  std::array<float, kSpriteLevels> levelScales_{};
  std::deque<PageEntry> pages_;
  std::map<std::string, SpriteData, std::less<>> sprites_;
};

}  // namespace engine
