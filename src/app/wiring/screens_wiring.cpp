// The ports that screens/ answers.

#include "app/wiring/wiring.h"

namespace app {

void WireScreens() {}

}  // namespace app
