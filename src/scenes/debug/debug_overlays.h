// What developers can bring up over the game: the console, the log overlay and the debug canvas.
// Players never see them, so their labels are not translated.
#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/buttons.h"

namespace platform {
class DebugConsole;
}

namespace scenes {

// A start-up object: the console's manager and the hidden debug canvas. The overlay comes with the
// console.
void BuildDebugObject(engine::Node& node);
void BuildDebugView(engine::Node& node);

// A canvas over everything that a player can see.
engine::Node& AddDeveloperLayer(engine::Node& parent);
TextButton AddDeveloperButton(engine::Node& parent, std::string name, const Box& box,
                              std::string_view text, Hue hue = Hue::Blue);
// A dark pane with the engine log's latest lines.
platform::DebugConsole& AddLogPane(engine::Node& parent, const Box& box);

}  // namespace scenes
