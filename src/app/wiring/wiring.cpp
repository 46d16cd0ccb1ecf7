/*
 * Provides the adapters of all folders first and only then checks the ports, since folders answer
 * one another's ports and an earlier check would find gaps.
 */
#include "app/wiring/wiring.h"

#include "campus/ports.h"
#include "foundation/ports.h"
#include "rewards/ports.h"
#include "screens/ports.h"
#include "services/ports.h"
#include "store/ports.h"

namespace app {

void WirePorts() {
  WireServices();
  WireCampus();
  WireStore();
  WireRewards();
  WireScreens();

  foundation::RequirePorts();
  services::RequirePorts();
  campus::RequirePorts();
  store::RequirePorts();
  rewards::RequirePorts();
  screens::RequirePorts();
}

}  // namespace app
