/*
 * Turns marked-up text into measured pieces, breaks these into lines at a font size that suits the
 * room, and draws them. Set runs Measure when the text, style or locale has changed, and then Fit,
 * which calls BreakLines for one size or several and judges the lines, extent and split-word flag
 * that each call rebuilds. Measured lengths are multiples of the font size, so another size needs
 * new lines but no new measuring. Draw places the finished lines in a rectangle.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

using Kind = TextPiece::Kind;

// In multiples of the font size, and the same for every font: capitals sit in the middle of a line.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.96f;
constexpr float kPictureHeight = 1.15f;
constexpr float kPictureMargin = 0.05f;
// Between lines of Thai and Vietnamese, which stack marks above and below their letters.
constexpr float kStackedMarksLeading = 0.16f;

// So that text in a rectangle of its own preferred size neither wraps nor shrinks.
constexpr float kToleranceUnits = 0.01f;
constexpr int kFittingSteps = 7;

bool StacksMarks(char32_t character) {
  return (character >= 0x0e00 && character <= 0x0e7f) ||
         (character >= 0x1ea0 && character <= 0x1eff);
}

// Keeps the sprite's proportions: one of 200 by 100 at piece size 1 becomes 2.3 by 1.15 font
// sizes. The sprite's height must not be 0.
Vec2 PictureSize(const TextPiece& piece) {
  return piece.sprite.Size() * (kPictureHeight * piece.size / piece.sprite.Size().y);
}

// How much of the spare room lies before the text.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 room) {
  const bool same = text == text_ && style == style_ && TextLocale() == locale_;
  if (same && room == room_) return;
  room_ = room;
  if (!same) {
    text_ = text;
    style_ = style;
    locale_ = TextLocale();
    Measure();
  }
  Fit();
}

void TextLayout::Measure() {
  ParseRichText(text_, style_.size, style_.richText, pieces_);
  measured_.assign(pieces_.size(), {});
  glyphs_.clear();
  mayStartLine_.clear();
  leading_ = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const TextPiece& piece = pieces_[i];
    if (piece.kind == Kind::Picture) {
      measured_[i].advance = PictureSize(piece).x + 2 * kPictureMargin * piece.size;
    } else if (piece.kind == Kind::Gap) {
      measured_[i].advance = piece.gap;
    } else if (piece.kind != Kind::NewLine) {
      FontLibrary& fonts = FontLibrary::Instance();
      const Font font = piece.bold && style_.font == Font::Regular ? Font::Bold : style_.font;
      const Letter& letter = fonts.Find(piece.letter, font);
      measured_[i] = {&letter, letter.advance * piece.size};
      // Kerning goes into the advance of the letter on the left, in the size of the one on the
      // right. Pictures, gaps and line ends have no letter and so part a pair.
      if (i > 0 && measured_[i - 1].letter) {
        measured_[i - 1].advance += fonts.Kerning(*measured_[i - 1].letter, letter) * piece.size;
      }
      if (StacksMarks(FirstCodePoint(piece.letter))) leading_ = kStackedMarksLeading;
    }
  }
}

// Takes the style's size if it fits or if no smaller minimum is set. Otherwise it bisects: large
// has failed, small has fitted or is the minimum. From 40 with a minimum of 20 it tries 30, then
// 35 or 25. When no tried size fits, the minimum is used, even if the text overflows at it.
void TextLayout::Fit() {
  const auto fits = [this](float size) {
    BreakLines(size);
    return !Overflows() && !splitsWord_;
  };
  if (fits(style_.size) || style_.minSize <= 0 || style_.minSize >= style_.size) return;
  float small = style_.minSize;
  float large = style_.size;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float size = (small + large) / 2;
    (fits(size) ? small : large) = size;
  }
  // The last size tried may have failed, and its lines are still in place.
  BreakLines(small);
}

void TextLayout::BreakLines(float fontSize) {
  fontSize_ = fontSize;
  // Draw checks neither the text nor the font size, so glyphs found for earlier lines must go
  // here.
  glyphs_.clear();
  lines_.clear();
  extent_ = {};
  splitsWord_ = false;
  const float maxWidth = style_.wrap && room_.x > 0 ? (room_.x + kToleranceUnits) / fontSize
                                                    : std::numeric_limits<float>::infinity();
  for (std::size_t first = 0; first < pieces_.size();) {
    const std::size_t end = LineEnd(first, maxWidth);
    AddLine(first, end);
    first = end;
  }
  if (!pieces_.empty() && pieces_.back().kind == Kind::NewLine) {
    AddLine(pieces_.size(), pieces_.size());
  }
}

// Returns the index after the line's last piece. A line break belongs to the line it ends, spaces
// may run over, and the first piece stays however wide it is, so each line takes at least one
// piece and BreakLines moves on.
std::size_t TextLayout::LineEnd(std::size_t first, float maxWidth) {
  float width = 0;
  for (std::size_t i = first; i < pieces_.size(); ++i) {
    if (pieces_[i].kind == Kind::NewLine) return i + 1;
    width += measured_[i].advance;
    if (width <= maxWidth || pieces_[i].kind == Kind::Space || i == first) continue;

    if (mayStartLine_.empty()) FindLineStarts(pieces_, mayStartLine_);
    // Goes back to the nearest allowed start. With room for four pieces of "ab cd", the d at index
    // 4 runs over; if 3 may start a line, c and d move down together.
    for (std::size_t next = i; next > first; --next) {
      if (mayStartLine_[next]) return next;
    }
    splitsWord_ = true;
    return i;
  }
  return pieces_.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  // The spaces at which a line was broken take no room.
  const bool broken = end < pieces_.size();
  Line line{first, end};
  float size = first == end ? 1 : 0;
  float pen = 0;
  for (std::size_t i = first; i < end; ++i) {
    const Kind kind = pieces_[i].kind;
    size = std::max(size, pieces_[i].size);
    pen += measured_[i].advance;
    if (!broken || (kind != Kind::Space && kind != Kind::NewLine)) line.width = pen;
  }
  // At a line spacing of 1.5 and no leading this is 1.2 * 1.5 - 1.2 = 0.6 sizes; a spacing below 1
  // can make it negative and pull the lines together.
  const float gap = ((kLineHeight + leading_) * style_.lineSpacing - kLineHeight) * size;
  const float top = lines_.empty() ? 0 : extent_.y + gap;
  line.baseline = top + kAscent * size;
  extent_ = {std::max(extent_.x, line.width), top + kLineHeight * size};
  lines_.push_back(line);
}

bool TextLayout::Overflows() const {
  // The air above the first line and below the last may stick out.
  const float inkHeight = (extent_.y - (kLineHeight - 1)) * fontSize_;
  // Twice the tolerance of BreakLines, so that rounding does not reject a line that was accepted
  // there.
  return (room_.x > 0 && Size().x > room_.x + 2 * kToleranceUnits) ||
         (room_.y > 0 && inkHeight > room_.y + kToleranceUnits);
}

bool TextLayout::IsDrawable() const {
  return std::ranges::all_of(
      measured_, [](const Measured& piece) { return !piece.letter || piece.letter->drawable; });
}

// Here y grows upwards, while baselines count down from the top of the text. The spare room is
// negative for text larger than the rectangle, which then sticks out.
template <class Visit>
void TextLayout::ForEachPiece(const Rect& rect, Visit visit) const {
  const float top = rect.max.y - (rect.Height() - Size().y) * ShareBefore(style_.verticalAlign);
  for (const Line& line : lines_) {
    Vec2 pen{rect.min.x + (rect.Width() - line.width * fontSize_) * ShareBefore(style_.align),
             top - line.baseline * fontSize_};
    for (std::size_t i = line.first; i < line.end; ++i) {
      visit(pieces_[i], measured_[i].letter, pen);
      pen.x += measured_[i].advance * fontSize_;
    }
  }
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const Rect& rect,
                      const Paint& paint) const {
  const float pixelsPerUnit = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
  const Color tint = paint.tint * kWhite.WithAlpha(paint.letters.a);
  // Text that sticks out of the rectangle does so by no more than its own size, whatever the
  // alignment.
  const Rect reach{rect.min - Size(), rect.max + Size()};
  if (tint.a <= 0 || !toScreen.Bounds(reach).Overlaps(list.mesh().Clip())) return;

  GlyphCache& glyphs = GlyphCache::Instance();
  const std::uint64_t generation = glyphs.Generation();
  if (generation != glyphsGeneration_ || pixelsPerUnit != glyphsPixelsPerUnit_ ||
      glyphs_.size() != 2 * pieces_.size()) {
    glyphs_.assign(2 * pieces_.size(), nullptr);
    glyphsGeneration_ = generation;
    glyphsPixelsPerUnit_ = pixelsPerUnit;
  }
  const auto drawLetter = [&](const TextPiece& piece, const Letter& letter, float size, Vec2 pen,
                              float outline, Color color) {
    // The index comes from the address, so the piece must be an element of pieces_. Piece 3 has
    // its letter in slot 6 and its outline in slot 7.
    const auto slot = 2 * static_cast<std::size_t>(&piece - pieces_.data()) + (outline > 0 ? 1 : 0);
    const Glyph*& known = glyphs_[slot];
    if (!known) known = &glyphs.Get(letter, size * pixelsPerUnit, outline / size);
    const Glyph& glyph = *known;
    if (!glyph.page) return;
    list.mesh().AddRect({glyph.page}, toScreen,
                        {pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.uv,
                        Pixel::From(paint.grey ? Greyed(color * tint) : color * tint));
  };

  // All outlines go first, or each would cut into the letter before it.
  if (style_.outline > 0) {
    // Shrinks with best fit: 2 at a style size of 40 becomes 1 at a fitted 20.
    const float outline = style_.outline * fontSize_ / style_.size;
    ForEachPiece(rect, [&](const TextPiece& piece, const Letter* letter, Vec2 pen) {
      if (letter) {
        drawLetter(piece, *letter, piece.size * fontSize_, pen, outline, style_.outlineColor);
      }
    });
  }
  ForEachPiece(rect, [&](const TextPiece& piece, const Letter* letter, Vec2 pen) {
    const float size = piece.size * fontSize_;
    if (letter) {
      // The alpha of the letters is already in the tint and must not count twice.
      drawLetter(piece, *letter, size, pen, 0, piece.color.value_or(paint.letters.WithAlpha(1)));
    }
    if (!piece.sprite) return;
    const Vec2 picture = PictureSize(piece) * fontSize_;
    const Vec2 centre{kPictureMargin * size + picture.x / 2, (kAscent - kLineHeight / 2) * size};
    list.AddSprite(piece.sprite, toScreen, Rect::Around(pen + centre, picture), tint,
                   {.grey = paint.grey});
  });
}

}  // namespace engine
