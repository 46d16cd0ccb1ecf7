// What the screens need of app/.
#pragma once

#include "engine/core/state.h"

namespace screens {

// The reporter that watches the whole game for analytics.
class ReporterPort {
 public:
  virtual ~ReporterPort() = default;
  // After a cloud download.
  virtual void ResetSavedValues() = 0;
};

inline void RequirePorts() { engine::Require<ReporterPort>(); }

}  // namespace screens
