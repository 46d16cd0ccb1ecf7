#include "app/wiring/wiring.h"

#include "campus/ports.h"
#include "foundation/ports.h"
#include "services/ports.h"
#include "store/ports.h"
#include "rewards/ports.h"

namespace app {

void WirePendingPorts();

void WirePorts() {
  WirePendingPorts();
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
}

}  // namespace app
