// A text field in the kit's look, for dialogs, the feedback form and the developer screens.
#pragma once

#include <string>

#include "engine/ui/text_field.h"
#include "scenes/kit/box.h"

namespace scenes {

// A white plate to type into, which shows `hint` while it is empty.
engine::TextField& AddTextBox(engine::Node& parent, std::string name, const Box& box,
                              std::string hint, bool multiLine = false);

}  // namespace scenes
