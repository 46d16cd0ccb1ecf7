/*
 * Keeps a text with its style and leaves measuring and drawing to a TextLayout. The size, the
 * overflow test and Draw go through Layout, which hands over the current text, style and node size
 * at each call, so a change to any of them needs no notice.
 */
#include "engine/text/label.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

TextLayout LaidOutFreely(std::string_view text, const TextStyle& style) {
  TextLayout layout;
  layout.Set(text, style, {});
  return layout;
}

}  // namespace

Label::Label(std::string text, TextStyle textStyle, Color tint)
    : style(textStyle), text_(std::move(text)) {
  color = tint;
}

// Here TextLayout is a complete type, which its unique_ptr needs for destruction.
Label::~Label() = default;

void Label::SetText(std::string_view text) { text_ = text; }

// Pictures and <space> gaps have no letter and add nothing, and a tab comes out as a space. With
// richText off, tags are ordinary characters and stay.
std::string Label::PlainText() const {
  std::vector<TextPiece> pieces;
  ParseRichText(text_, style.size, style.richText, pieces);
  std::string plain;
  for (const TextPiece& piece : pieces) plain += piece.letter;
  return plain;
}

Vec2 Label::PreferredSize() const { return Layout().Size(); }

bool Label::Overflows() const { return Layout().Overflows(); }

void Label::Draw(const DrawContext& context) {
  if (text_.empty()) return;
  TextLayout::Paint paint{color, context.tint, context.grey};
  if (material) {
    paint.tint.a *= material->GetFloat(Material::kAlpha, 1);
    paint.grey |= material->GetFloat(Material::kGrey) > 0;
  }
  Layout().Draw(*context.list, context.view * node().ToWorld(), node().LocalRect(), paint);
}

// Laid out only when asked for, so that a label nobody looks at opens no font.
const TextLayout& Label::Layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>();
  layout_->Set(text_, style, node().Size());
  return *layout_;
}

float MeasureText(std::string_view text, const TextStyle& style) {
  return LaidOutFreely(text, style).Size().x;
}

bool CanDrawText(std::string_view text) { return LaidOutFreely(text, {}).IsDrawable(); }

}  // namespace engine
