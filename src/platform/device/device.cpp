/*
 * Finds the device by its interface, so callers need not know which form is installed.
 */
#include "platform/device/device.h"

#include "engine/core/state.h"

namespace platform {

Device& ThisDevice() { return engine::Use<Device>(); }

}  // namespace platform
