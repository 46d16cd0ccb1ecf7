/*
 * Joins the tags, head, icon and tail into one string for the label; given a single text, it
 * leaves the head empty, so the icon leads.
 */
#include "foundation/widgets/sprite_text.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace foundation {

void SpriteText::SetText(std::string_view head, std::string_view tail) {
  SetRawText(fmt::format("{}{}{}{}{}{}{}", headColorString, head, colorEnd, spriteString,
                         tailColorString, tail, colorEnd));
}

void SpriteText::SetRawText(std::string_view str) {
  engine::Handle<engine::Label>(node().Get<engine::Label>())->SetText(str);
}

}  // namespace foundation
