// The installed fonts, each opened when a letter first needs it. A letter (a base character with
// its marks) is shaped, measured and drawn on its own, so that any text is made of the same few
// cached pictures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/label.h"

namespace engine {

// How much of each pixel a letter covers, top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  // From the pen on the baseline to the upper left corner, in pixels with y up.
  Vec2 corner;
  std::vector<std::uint8_t> values;

  std::uint8_t& At(int x, int y) { return values[y * width + x]; }
  std::uint8_t At(int x, int y) const { return values[y * width + x]; }
};

class Face;

struct Letter {
  Face* face = nullptr;
  std::string utf8;
  // In multiples of the font size.
  float advance = 0;
  // False when no font has it and a box stands in.
  bool drawable = true;
};

class FontLibrary {
 public:
  static FontLibrary& Instance();

  FontLibrary();
  ~FontLibrary();

  // Throws a FatalError that names the first font that is not installed.
  void RequireAll();

  // The letter in the first font that has it. The reference lasts as long as the App.
  const Letter& Find(const std::string& utf8, Font font);
  // What to add to the first letter's advance, in multiples of the font size.
  float Kerning(const Letter& first, const Letter& second);
  static Coverage Rasterise(const Letter& letter, int sizePixels);

 private:
  struct Installed;

  Face& FaceOf(const std::string& family, bool bold);

  std::unique_ptr<Installed> installed_;
  std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces_;
  // By the Han region's family, the font and the letter.
  std::map<std::tuple<const char*, Font, std::string>, Letter> letters_;
  std::map<std::pair<const Letter*, const Letter*>, float> kerning_;
};

// See SetTextLocale.
const std::string& TextLocale();

}  // namespace engine
