// The sound controller with its clips and sources.
#pragma once

#include "engine/fwd.h"

namespace scenes {

void BuildSoundObject(engine::Node& node);

}  // namespace scenes
