// A request to be called once after a wait. The play-time tracker runs it; its maker shares it, to
// be able to cancel it.
#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace foundation {

struct CustomTimer {
  bool isCanceled = false;
  engine::Callback<> OnTimeout;
  std::int64_t waitForSeconds = 0;
};

}  // namespace foundation
