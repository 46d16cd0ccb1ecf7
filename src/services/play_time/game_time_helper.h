// Counts the play time and the sessions, samples the frame rate, reports all three, and runs the
// one-shot timers of other features. It lives for the whole run and is a panel controller only to
// hear of the campus scene's start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"
#include "foundation/util/custom_timer.h"

namespace services {

class GameTimeHelper : public foundation::PanelControllerBase,
                       public engine::Singleton<GameTimeHelper> {
 public:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { OnSessionEnd(); }

  void OnLoadingSceneStart() override;
  void OnGameSceneStart() override;
  bool IsPanel() override { return false; }

  // The wait starts in the next frame. The caller keeps the record to cancel it.
  static void AddOnceTimer(std::shared_ptr<foundation::CustomTimer> timer);

  // In seconds, over all runs.
  static std::int64_t GetTotalPlayTime();
  static float GetFPS();
  // Has the total read again from the saved values, after a cloud download.
  static void ResetSavedValues();

 private:
  engine::Routine TotalPlayTimePerSec();
  engine::Routine ReportPerMin();
  engine::Routine ReportPerFiveSec();
  void SampleFrameRate();
  void OnSessionBegin();
  void OnSessionEnd();

  bool hasInit_ = false;
  // In milliseconds on the game clock; the first is empty between sessions.
  std::optional<std::int64_t> sessionBeginTimeStamp_;
  std::int64_t loadingBeginTimeStamp_ = -1;
  bool isGameSceneStarted_ = false;
  double lastIntervalSeconds_ = 0;
  int frames_ = 0;
  std::vector<std::shared_ptr<foundation::CustomTimer>> pendingTimers_;
};

}  // namespace services
