// The ports that campus/ answers.

#include "app/wiring/wiring.h"

namespace app {

void WireCampus() {}

}  // namespace app
