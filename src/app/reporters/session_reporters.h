// The small reporters of a run: each return to the game, and the first rewarded ad that becomes
// ready.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace app {

class HomeEventAnalytics : public engine::Component {
 public:
  static void Report();
  static void RecordExitGameTimeStamp();
  // In milliseconds on the game clock; now, when the game was never left.
  static std::int64_t GetLastExitTimeStamp();
  static bool isColdStart();

  void Start() override { Report(); }
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { RecordExitGameTimeStamp(); }
};

class ADReadyReport : public engine::Component {
 public:
  void Start() override { StartRoutine(ReportWhenReady()); }

 private:
  static engine::Routine ReportWhenReady();
};

}  // namespace app
