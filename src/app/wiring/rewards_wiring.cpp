// The ports that rewards/ answers.

#include "app/wiring/wiring.h"

namespace app {

void WireRewards() {}

}  // namespace app
