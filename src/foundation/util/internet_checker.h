// Whether the device says that it reaches a network. It sends nothing.
#pragma once

#include "platform/device/device.h"

namespace foundation {

class InternetChecker {
 public:
  static bool IsInternetAvaiable() {
    return platform::ThisDevice().NetworkReachability() != platform::Reachability::NotReachable;
  }
};

}  // namespace foundation
