/*
 * Serves the advertising id from the facts, under the same call name as the real device, and gives
 * tests the concrete type.
 */
#include "platform/device/virtual_device.h"

namespace platform {

void VirtualDevice::RequestAdvertisingId(AdvertisingIdCallback answer) {
  calls_.Start(kAdvertisingIdCall, [this, answer](const ServiceCalls::Fault& fault) {
    // The facts are read when the answer is given, so a change made while the call waits still
    // counts.
    answer(fault ? AdvertisingId{"", false, fault->message}
                 : AdvertisingId{facts.advertisingId, true, ""});
  });
}

VirtualDevice& ThisVirtualDevice() { return dynamic_cast<VirtualDevice&>(ThisDevice()); }

}  // namespace platform
