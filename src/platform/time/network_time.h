// The time according to the network, which the player cannot set.
#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace platform {

class NetworkTime {
 public:
  using Callback = engine::Callback<bool, std::int64_t>;  // Success, milliseconds since 1970.

  // The name of the request in ServiceCalls.
  static constexpr char kRequestCall[] = "network_time.request";

  virtual ~NetworkTime() = default;

  // Reports exactly once, on the main thread.
  virtual void Request(Callback report) = 0;
  // A request has been made and has not reported yet.
  virtual bool IsAsking() const = 0;
};

}  // namespace platform
