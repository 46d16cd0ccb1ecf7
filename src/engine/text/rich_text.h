// Splits marked-up text into the pieces that are laid out one after another. A tag that is not
// understood is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/sprite.h"

namespace engine {

// A letter with its marks, an inline picture or a gap.
struct TextPiece {
  enum class Kind { Letter, Space, NewLine, Picture, Gap };

  Kind kind = Kind::Letter;
  std::string letter;
  Sprite sprite;
  // These two are in multiples of the style's size, so that they follow best fit.
  float gap = 0;
  float size = 1;
  bool bold = false;
  std::optional<Color> color;
};

// Without `tags` the text is taken literally.
void ParseRichText(std::string_view text, float styleSize, bool tags,
                   std::vector<TextPiece>& pieces);

// Takes the first character off UTF-8 text that is not empty; U+FFFD for a broken one.
char32_t TakeCodePoint(std::string_view& text);
inline char32_t FirstCodePoint(std::string_view text) { return TakeCodePoint(text); }

}  // namespace engine
