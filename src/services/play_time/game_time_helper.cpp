/*
 * Runs the play-time counters on routines that Start launches and on the per-frame Update. The
 * total is counted in memory, in a shared PlayTime state, and written to the save when a session
 * ends or the focus is lost. Sessions open at Start or on gaining focus and close on losing it or
 * on quitting. OnLoadingSceneStart has to come before AddOnceTimer, as it registers the instance
 * that the timers are queued on.
 */
#include "services/play_time/game_time_helper.h"

#include <string>

#include "engine/time/time.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/util/tools.h"
#include "services/analytics/analytics.h"

namespace services {

using namespace engine;
using foundation::CustomTimer;
using foundation::Tools;
using foundation::UserSaveManager;

namespace {

constexpr char kTotalPlayTimeKey[] = "total_play_time";
constexpr char kSessionCountKey[] = "session_id";

constexpr double kUpdateIntervalSeconds = 0.5;
constexpr double kReportSeconds = 60;
constexpr double kLoadingReportSeconds = 5;

struct PlayTime {
  std::optional<std::int64_t> totalSeconds;
  float fps = 0;
};

// Reads the save on first use and again after ResetSavedValues, and then answers from memory. The
// caller gets a reference, so an increment changes only the copy in memory until the next save.
std::int64_t& TotalSeconds() {
  auto& total = State<PlayTime>().totalSeconds;
  if (!total) total = foundation::ReadSavedInt64(kTotalPlayTimeKey);
  return *total;
}

void SaveTotalPlayTimeToLocal() {
  UserSaveManager::SetString(kTotalPlayTimeKey, std::to_string(TotalSeconds()));
}

void ReportTotalPlayTime() {
  Analytics::CreateEvent("time_data").Record("t", TotalSeconds()).Send();
}

std::int64_t WholeSecondsSince(std::int64_t timeStamp) {
  // Milliseconds to whole seconds, cut off and not rounded: 61,999 ms gives 61.
  return (Tools::GetUnixTimeStamp() - timeStamp) / 1000;
}

Routine StartCustomTimer(std::shared_ptr<CustomTimer> timer) {
  co_await Seconds(static_cast<float>(timer->waitForSeconds));
  // Looked at only after the wait, so the owner can cancel at any moment until then. The routine
  // holds its own share of the record, which therefore outlives an owner that lets go of it.
  if (!timer->isCanceled) timer->OnTimeout();
}

}  // namespace

void GameTimeHelper::OnLoadingSceneStart() {
  RegisterInstance();
  loadingBeginTimeStamp_ = Tools::GetUnixTimeStamp();
}

void GameTimeHelper::OnGameSceneStart() { isGameSceneStarted_ = true; }

void GameTimeHelper::Start() {
  // Without this the first frame-rate sample would also span the time before Start.
  lastIntervalSeconds_ = Time::RealtimeSinceStartup();
  StartRoutine(ReportPerMin());
  StartRoutine(ReportPerFiveSec());
  StartRoutine(TotalPlayTimePerSec());
  // Must be set before the next call, since OnSessionBegin ignores everything until then,
  // including an early focus event.
  hasInit_ = true;
  OnSessionBegin();
}

void GameTimeHelper::Update() {
  SampleFrameRate();
  for (const auto& timer : pendingTimers_) StartRoutine(StartCustomTimer(timer));
  pendingTimers_.clear();
}

void GameTimeHelper::OnApplicationFocus(bool focused) {
  if (focused) return OnSessionBegin();
  OnSessionEnd();
  SaveTotalPlayTimeToLocal();
  // Also covers a focus loss with no session open, for which OnSessionEnd returns early.
  ReportTotalPlayTime();
}

void GameTimeHelper::AddOnceTimer(std::shared_ptr<CustomTimer> timer) {
  Instance()->pendingTimers_.push_back(std::move(timer));
}

std::int64_t GameTimeHelper::GetTotalPlayTime() { return TotalSeconds(); }

float GameTimeHelper::GetFPS() { return State<PlayTime>().fps; }

void GameTimeHelper::ResetSavedValues() { State<PlayTime>().totalSeconds.reset(); }

Routine GameTimeHelper::TotalPlayTimePerSec() {
  while (true) {
    co_await Seconds(1);
    // Fetches the total anew on each tick, because ResetSavedValues may have emptied it during the
    // wait.
    ++TotalSeconds();
  }
}

Routine GameTimeHelper::ReportPerMin() {
  while (true) {
    co_await Seconds(kReportSeconds);
    Analytics::CreateEvent("fps").Record("fps", GetFPS()).Send();
    ReportTotalPlayTime();
  }
}

Routine GameTimeHelper::ReportPerFiveSec() {
  while (true) {
    co_await Seconds(kLoadingReportSeconds);
    // If the game scene starts 12 seconds after this routine, events go out at about 5 and 10
    // seconds and the routine ends at 15. A start within the first 5 seconds sends none.
    if (isGameSceneStarted_) co_return;
    Analytics::CreateEvent("stay_loading_scene")
        .Record("t", WholeSecondsSince(loadingBeginTimeStamp_))
        .Send();
  }
}

void GameTimeHelper::SampleFrameRate() {
  ++frames_;
  const double now = Time::RealtimeSinceStartup();
  // Averages over a little more than half a second: 26 frames in 0.52 s give 50.
  if (now <= lastIntervalSeconds_ + kUpdateIntervalSeconds) return;
  State<PlayTime>().fps = static_cast<float>(frames_ / (now - lastIntervalSeconds_));
  frames_ = 0;
  lastIntervalSeconds_ = now;
}

void GameTimeHelper::OnSessionBegin() {
  // A second begin keeps the first time stamp, so a focus event right after Start does not shorten
  // the session.
  if (hasInit_ && !sessionBeginTimeStamp_) sessionBeginTimeStamp_ = Tools::GetUnixTimeStamp();
}

void GameTimeHelper::OnSessionEnd() {
  // Quitting after the focus was lost finds no session here, so it is not counted twice.
  if (!sessionBeginTimeStamp_) return;
  const std::int64_t seconds = WholeSecondsSince(*sessionBeginTimeStamp_);
  sessionBeginTimeStamp_.reset();
  UserSaveManager::SetInt(kSessionCountKey, foundation::ReadSavedInt(kSessionCountKey) + 1);
  Analytics::CreateEvent("home").Record("t", seconds).Send();
  ReportTotalPlayTime();
  SaveTotalPlayTimeToLocal();
}

}  // namespace services
