// Sets a text in a style into lines that fit a room, and draws the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/label.h"
#include "engine/text/rich_text.h"

namespace engine {

class DrawList;
struct Glyph;
struct Letter;

class TextLayout {
 public:
  // Does nothing when it was last set from the same. A side of the room that is 0 sets no limit.
  void Set(std::string_view text, const TextStyle& style, Vec2 room);

  Vec2 Size() const { return extent_ * fontSize_; }
  bool Overflows() const;
  bool IsDrawable() const;

  struct Paint {
    // Of letters without a colour tag; its alpha applies to everything.
    Color letters;
    Color tint;
    bool grey = false;
  };
  void Draw(DrawList& list, const Affine& toScreen, const Rect& rect, const Paint& paint) const;

 private:
  // Lengths here are in multiples of the font size.
  struct Measured {
    const Letter* letter = nullptr;
    float advance = 0;
  };
  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    // Down from the top of the text.
    float baseline = 0;
  };

  void Measure();
  void Fit();
  void BreakLines(float fontSize);
  std::size_t LineEnd(std::size_t first, float maxWidth);
  void AddLine(std::size_t first, std::size_t end);
  template <class Visit>
  void ForEachPiece(const Rect& rect, Visit visit) const;

  std::string text_;
  TextStyle style_;
  Vec2 room_;
  std::string locale_;

  std::vector<TextPiece> pieces_;
  std::vector<Measured> measured_;
  // Found when a line first runs over.
  std::vector<bool> mayStartLine_;
  std::vector<Line> lines_;
  float leading_ = 0;
  float fontSize_ = 0;
  Vec2 extent_;
  bool splitsWord_ = false;

  // The glyphs that drawing last looked up, for each piece its letter's and then its outline's, so
  // that a text drawn again at the same scale need not look them up again. Good for one
  // generation of the cache.
  mutable std::vector<const Glyph*> glyphs_;
  mutable float glyphsPixelsPerUnit_ = 0;
  mutable std::uint64_t glyphsGeneration_ = 0;
};

}  // namespace engine
