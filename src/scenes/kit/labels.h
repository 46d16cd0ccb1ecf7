// Labels in the theme's four voices. All shrink to fit their box, so that a long translation stays
// inside it.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "scenes/kit/box.h"
#include "scenes/kit/theme.h"

namespace foundation {
class SpriteText;
}

namespace scenes {

// Centred on one line, unless changed: `NoteText(24).Left().Wrapped()`.
struct TextLook {
  TextLook Left() const;
  TextLook Right() const;
  TextLook Top() const;
  TextLook Wrapped() const;
  TextLook Bold() const;
  TextLook Colored(engine::Color tint) const;

  engine::TextStyle style;
  engine::Color color;
};

// Bold ink, for names and numbers on paper.
TextLook InkText(float size = 32);
// Light and soft, for descriptions on paper.
TextLook NoteText(float size = 24);
// Cream with a dark outline, for buttons and for anything over a picture.
TextLook OutlinedText(float size = 30);
// The same in the title face.
TextLook TitleText(float size = 44);

engine::Label& AddLabel(engine::Node& parent, std::string name, const Box& box,
                        const TextLook& look, std::string text = {});
// A label that shows the translation of a key by itself.
engine::Label& AddCaption(engine::Node& parent, std::string name, const Box& box,
                          const TextLook& look, std::string_view key);
// A label of the form "head, icon, tail". The icon is one of ui/icons ("coin") or a full name.
foundation::SpriteText& AddSpriteText(engine::Node& parent, std::string name, const Box& box,
                                      const TextLook& look, std::string_view icon,
                                      engine::Color tailColor = kAmber);

}  // namespace scenes
