/*
 * Builds a plate with two labels laid in the same inset box, one for the typed text and a fainter
 * one for the hint, and puts on it the TextField that works with both.
 */
#include "scenes/services/text_box.h"

#include "scenes/kit/kit.h"

namespace scenes {
using namespace engine;

TextField& AddTextBox(Node& parent, std::string name, const Box& box, std::string hint,
                      bool multiLine) {
  Node& plate = AddImage(parent, std::move(name), box, "ui/frames/plate").node();
  const Box inside = Inset(26, 18, 26, 18);
  const TextLook look = multiLine ? NoteText(30).Left().Top().Wrapped() : NoteText(32).Left();
  auto& field = plate.Add<TextField>(AddLabel(plate, "Typed", inside, look.Colored(kInk)));
  field.multiLine = multiLine;
  field.placeholder =
      AddLabel(plate, "Hint", inside, look.Colored(kSoftInk.WithAlpha(0.6f)), std::move(hint))
          .node();
  return field;
}

}  // namespace scenes
