/*
 * Joins the pieces into one UTF-8 string, lets ICU find the line boundaries in it and maps their
 * byte offsets back to pieces. The iterator and the string are kept between calls, and the
 * iterator is reopened only for another locale.
 */
#include "engine/text/line_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include "engine/core/errors.h"
#include "engine/core/state.h"
#include "engine/draw/sdl_handles.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

struct Breaker {
  std::string locale;
  Owned<UBreakIterator, ubrk_close> iterator;
  std::string text;
};

// A picture counts as a letter and a gap as glue, so that a coin stays with its amount.
std::string_view StandIn(const TextPiece& piece) {
  if (!piece.letter.empty()) return piece.letter;
  return piece.kind == TextPiece::Kind::Gap ? "\u00a0" : "x";
}

// The rules would break Korean anywhere, but it reads better broken at its spaces.
bool SplitsKoreanWord(const TextPiece& before, const TextPiece& piece) {
  const char32_t character = FirstCodePoint(StandIn(piece));
  return character >= U'가' && character <= U'힣' && before.kind == TextPiece::Kind::Letter;
}

}  // namespace

void FindLineStarts(std::span<const TextPiece> pieces, std::vector<bool>& mayStart) {
  Breaker& breaker = State<Breaker>();
  UErrorCode status = U_ZERO_ERROR;
  if (!breaker.iterator || breaker.locale != TextLocale()) {
    breaker.locale = TextLocale();
    const std::string rules = breaker.locale + "@lb=strict";
    breaker.iterator.reset(ubrk_open(UBRK_LINE, rules.c_str(), nullptr, 0, &status));
  }
  // The iterator goes on reading this buffer after utext_close, so it must stay unchanged until
  // the last ubrk_next.
  breaker.text.clear();
  for (const TextPiece& piece : pieces) breaker.text += StandIn(piece);
  UText text = UTEXT_INITIALIZER;
  utext_openUTF8(&text, breaker.text.data(), std::ssize(breaker.text), &status);
  if (U_SUCCESS(status)) ubrk_setUText(breaker.iterator.get(), &text, &status);
  utext_close(&text);
  // ICU calls do nothing once the status holds a failure, so this one check covers them all.
  if (U_FAILURE(status)) throw FatalError("The rules for breaking lines are not installed.");

  mayStart.assign(pieces.size(), false);
  int offset = 0;
  int boundary = 0;
  // Offset and boundary only move forward, so one pass is enough. In "ab c" the first boundary is
  // 3, which is where "c" begins, so only that piece may start a line. The first piece stays
  // false.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    offset += static_cast<int>(StandIn(pieces[i - 1]).size());
    while (boundary != UBRK_DONE && boundary < offset) boundary = ubrk_next(breaker.iterator.get());
    mayStart[i] = boundary == offset && !SplitsKoreanWord(pieces[i - 1], pieces[i]);
  }
}

}  // namespace engine
