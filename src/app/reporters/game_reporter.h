// Watches the game from outside for the analytics. It counts rewarded ads, reports the whole campus
// at each classroom built and each city reached, and reports the first steps of the quest chain. It
// is kept across scene loads.
#pragma once

#include "engine/scene/component.h"

namespace app {

class GameReporter : public engine::Component {
 public:
  // After a cloud download.
  static void ResetSavedValues();

  // Also starts the delivery of analytics.
  void Awake() override;
};

}  // namespace app
