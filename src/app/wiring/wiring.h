// Joins the folders: each port is implemented here, in the file of the folder that answers it.
#pragma once

#include <memory>

#include "engine/core/state.h"

namespace app {

// Provides every port, and throws a FatalError when one is left over.
void WirePorts();

void WireServices();
void WireCampus();
void WireStore();
void WireRewards();
void WireScreens();

template <class Port, class Adapter>
void Wire() {
  engine::Provide<Port>(std::make_unique<Adapter>());
}

}  // namespace app
