// The ports that store/ answers.

#include "app/wiring/wiring.h"

namespace app {

void WireStore() {}

}  // namespace app
