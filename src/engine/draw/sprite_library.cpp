/*
 * Reads the atlas index, a stream of words in which each record starts with its kind, and answers
 * lookups from it. Records build on earlier ones: a sprite's page numbers count from the first
 * page after the latest "atlas" record, so pages must come before the sprites on them. Sprites
 * point at pages and names inside the library's own containers, which works because a growing
 * deque or map leaves its elements where they are.
 */
#include "engine/draw/sprite_library.h"

#include <fstream>

#include "engine/app.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

// A level may be enlarged this much before the next, with twice its memory, takes over.
constexpr float kMaxEnlargement = 1.2f;

std::istream& operator>>(std::istream& in, Vec2& point) { return in >> point.x >> point.y; }

Vec2 Fraction(Vec2 part, Vec2 whole) { return {part.x / whole.x, part.y / whole.y}; }

struct AppLibrary {
  AppLibrary() {
    // Static and keyed by folder, so a folder's index is read on first use and kept for the
    // process. If reading throws, nothing is inserted.
    static std::map<std::filesystem::path, const SpriteLibrary> libraries;
    const std::filesystem::path folder = App::Current().AssetFolder() / "atlas";
    library = &libraries.try_emplace(folder, folder).first->second;
  }

  const SpriteLibrary* library;
};

}  // namespace

const SpriteLibrary& SpriteLibrary::Current() { return *State<AppLibrary>().library; }

SpriteLibrary::SpriteLibrary(const std::filesystem::path& atlasFolder) {
  const std::filesystem::path file = atlasFolder / "index.txt";
  std::ifstream index(file);
  std::size_t firstPage = 0;
  std::string record;
  while (index >> record && record != "end") {
    std::string name;
    if (record == "levels") {
      for (float& scale : levelScales_) index >> scale;
    } else if (record == "atlas") {
      index >> name;
      firstPage = pages_.size();
    } else if (record == "page") {
      int width = 0;
      int height = 0;
      index >> name >> width >> height;
      pages_.push_back(
          {{atlasFolder / name, width, height, false}, {atlasFolder / name, width, height, true}});
    } else if (record == "sprite") {
      ReadSprite(index, firstPage);
    } else {
      break;
    }
  }
  // A file that is absent, cut short or unreadable halfway ends the loop with some other word in
  // `record`.
  if (record != "end") throw FatalError("The file " + file.string() + " is missing or damaged.");
}

// The index counts y downwards, as SVG and the pages do.
void SpriteLibrary::ReadSprite(std::istream& fields, std::size_t firstPage) {
  std::string name;
  Vec2 corner;
  Vec2 size;
  fields >> name >> corner >> size;
  auto& [storedName, sprite] = *sprites_.try_emplace(std::move(name)).first;
  sprite.name = storedName;
  // Turning y over swaps the edges: a corner of (-10, -30) and a size of (20, 40) give y from -10
  // to 30.
  sprite.box = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
  // The index lists the borders as left, top, right, bottom.
  fields >> sprite.lowBorder.x >> sprite.highBorder.y >> sprite.highBorder.x >> sprite.lowBorder.y;
  sprite.sliced = sprite.lowBorder + sprite.highBorder != Vec2{};

  for (SpriteFrame& frame : sprite.frames) {
    std::size_t pageNumber = 0;
    Vec2 place, extent, offset, whole;
    fields >> pageNumber >> place >> extent >> offset >> whole;
    // A page number out of range fails the stream, so the constructor's loop stops and throws.
    if (firstPage + pageNumber >= pages_.size()) fields.setstate(std::ios::failbit);
    if (!fields) return;
    const PageEntry& entry = pages_[firstPage + pageNumber];
    const Vec2 pageSize{static_cast<float>(entry.page.Width()),
                        static_cast<float>(entry.page.Height())};
    // With a whole of 100 by 50, an offset of (10, 5) and an extent of (80, 30), `kept` runs from
    // (0.1, 0.3) to (0.9, 0.9).
    frame = {.page = &entry.page,
             .greyPage = &entry.greyPage,
             .kept = {Fraction({offset.x, whole.y - offset.y - extent.y}, whole),
                      Fraction({offset.x + extent.x, whole.y - offset.y}, whole)},
             .uv = {Fraction({place.x, place.y + extent.y}, pageSize),
                    Fraction({place.x + extent.x, place.y}, pageSize)}};
  }
}

const SpriteData* SpriteLibrary::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

int SpriteLibrary::LevelFor(float pixelsPerArtUnit) const {
  int level = 0;
  // Needs ascending scales. With 1, 2 and 4, a scale of 2.3 gets level 1, as 1.2 < 2.3 but 2.4 is
  // not; beyond the last level, the last serves.
  while (level + 1 < kSpriteLevels && levelScales_[level] * kMaxEnlargement < pixelsPerArtUnit) {
    ++level;
  }
  return level;
}

}  // namespace engine
