/*
 * Turns a TextLook, which is a text style and a colour held by value, into labels. The four voice
 * functions make their look through Voice(), and each modifier answers a changed copy, so calls
 * can be chained and a shared look stays as it was. AddLabel() hands the style and colour to a new
 * node. AddCaption() and AddSpriteText() start from AddLabel() and put one more component on the
 * label's node.
 */
#include "scenes/kit/labels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "foundation/config/translate_text_util.h"
#include "foundation/widgets/sprite_text.h"

namespace scenes {
using namespace engine;

namespace {

// Only a translation far longer than the English comes down to this.
constexpr float kSmallestFittedText = 16;

// The minimum never exceeds the size itself: a look of 32 may shrink to 16, while one of 12 has 12
// for both.
TextLook Voice(Font font, float size, Color color, float outline = 0) {
  return {{.font = font,
           .size = size,
           .minSize = std::min(size, kSmallestFittedText),
           .outline = outline},
          color};
}

// Grows with the text, 4 at size 44, but below size 27.5 it stays at 2.5, so that small text keeps
// a visible edge.
float OutlineFor(float size) { return std::max(2.5f, size / 11); }

// Channels must lie between 0 and 1, so that each gives two hex digits: 1 becomes FF. Alpha is
// dropped.
std::string ColorTag(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

TextLook TextLook::Left() const {
  TextLook look = *this;
  look.style.align = Align::Left;
  return look;
}

TextLook TextLook::Right() const {
  TextLook look = *this;
  look.style.align = Align::Right;
  return look;
}

TextLook TextLook::Top() const {
  TextLook look = *this;
  look.style.verticalAlign = VerticalAlign::Top;
  return look;
}

TextLook TextLook::Wrapped() const {
  TextLook look = *this;
  look.style.wrap = true;
  return look;
}

// Replaces the face, so a title look loses the title font but keeps its size and outline.
TextLook TextLook::Bold() const {
  TextLook look = *this;
  look.style.font = Font::Bold;
  return look;
}

TextLook TextLook::Colored(Color tint) const { return {style, tint}; }

TextLook InkText(float size) { return Voice(Font::Bold, size, kInk); }
TextLook NoteText(float size) { return Voice(Font::Regular, size, kSoftInk); }
TextLook OutlinedText(float size) { return Voice(Font::Bold, size, kCream, OutlineFor(size)); }
TextLook TitleText(float size) { return Voice(Font::Title, size, kCream, OutlineFor(size)); }

Label& AddLabel(Node& parent, std::string name, const Box& box, const TextLook& look,
                std::string text) {
  return AddNode(parent, std::move(name), box).Add<Label>(std::move(text), look.style, look.color);
}

Label& AddCaption(Node& parent, std::string name, const Box& box, const TextLook& look,
                  std::string_view key) {
  Label& label = AddLabel(parent, std::move(name), box, look);
  // An empty key adds no translator, which leaves the text to whoever holds the label.
  if (!key.empty()) label.node().Add<foundation::TranslateTextUtil>().translateKey = key;
  return label;
}

foundation::SpriteText& AddSpriteText(Node& parent, std::string name, const Box& box,
                                      const TextLook& look, std::string_view icon,
                                      Color tailColor) {
  auto& text = AddLabel(parent, std::move(name), box, look).node().Add<foundation::SpriteText>();
  text.spriteString = fmt::format("<space=8><sprite name={}><space=6>", icon);
  text.headColorString = ColorTag(look.color);
  text.tailColorString = ColorTag(tailColor);
  return text;
}

}  // namespace scenes
