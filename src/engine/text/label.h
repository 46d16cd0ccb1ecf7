// Text in its node's rectangle, under a Canvas or a WorldCanvas. The Graphic's colour is the
// colour of the letters. Rich text knows <color=#rrggbb[aa]> or <color=red>, <b>, <size=N> and
// <space=N> (in units, or with "em" or "%"), and <sprite name=coin> or <sprite=N>. The file
// text-sprites.json numbers the sprites and names the sheet of those whose name holds no '/'.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/ui_element.h"

namespace engine {

class TextLayout;

enum class Font { Regular, Bold, Title };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font = Font::Bold;
  float size = 30;
  // Best fit: text too large for the rectangle shrinks, down to this size. 0 never shrinks.
  float minSize = 0;
  bool wrap = false;
  bool richText = true;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;
  // How far the outline reaches beyond the letters.
  float outline = 0;
  Color outlineColor = Color::Hex(0x33264d);

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, TextStyle textStyle = {}, Color tint = kWhite);
  ~Label() override;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // The text without its tags.
  std::string PlainText() const;

  // The room the text takes as it is laid out now, wrapping and best fit included.
  Vec2 PreferredSize() const;
  // Whether it sticks out of the rectangle even so.
  bool Overflows() const;

  void Draw(const DrawContext& context) override;

  TextStyle style;

 private:
  const TextLayout& Layout() const;

  std::string text_;
  mutable std::unique_ptr<TextLayout> layout_;
};

// The width of one line of text.
float MeasureText(std::string_view text, const TextStyle& style);
// Whether the fonts have a glyph for every character.
bool CanDrawText(std::string_view text);
// A language tag ("ja", "ko", "zh-Hans", "zh-Hant", "th", ...): it picks the regional shapes of
// Han characters and the rules for breaking lines.
void SetTextLocale(std::string_view tag);

}  // namespace engine
