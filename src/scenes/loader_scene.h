// The loading screen: the title picture, with the train crossing to the school, over the loader's
// bar and its message for when the network gives no time.
#pragma once

#include "engine/fwd.h"

namespace foundation {
class GameLoader;
}

namespace scenes {

// Answers the loader, which still has to be told what to create.
foundation::GameLoader& BuildLoaderScene(engine::Node& root);

}  // namespace scenes
