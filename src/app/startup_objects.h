// The objects that the loader creates before it reads the configuration, and that live through all
// reloads of the campus scene.
#pragma once

#include <vector>

#include "engine/fwd.h"

namespace app {

// Comes first, because the others read its clock.
engine::Template LoginObject();

// In order. The loader waits a moment before each, so what belongs together shares one.
std::vector<engine::Template> StartupObjects();

}  // namespace app
