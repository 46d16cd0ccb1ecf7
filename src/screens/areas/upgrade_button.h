// What the area panels' upgrade buttons have in common: they are tapped or held, turn grey while
// the money does not suffice, and give way to a plaque at the top level.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/fwd.h"

namespace foundation {
class ButtonPressComponent;
}

namespace screens {

foundation::ButtonPressComponent& PressOf(engine::Button& button);

// `buy` runs for a tap and for each repeat of a hold, `finish` when the press ends. They take the
// place of any earlier handlers.
foundation::ButtonPressComponent& BindUpgrade(engine::Button& button, const engine::Callback<>& buy,
                                              const engine::Callback<>& finish = {});

void ShowPriceOrTop(engine::Button& button, engine::Label& price, engine::Node& topPlaque,
                    bool atTop, double cost);
void EnableIfAffordable(engine::Button& button, double cost);

// How far a track has come, for its bar. A track without levels is complete.
float ShareOf(double reached, double top);

}  // namespace screens
