// The small reporters of a run: each return to the game, the first rewarded ad that becomes ready,
// and two test reports for developers.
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

struct AnalyticsTest {
  static void Test();
  // Straight through the analytics client.
  static void Test2();
};

}  // namespace app
