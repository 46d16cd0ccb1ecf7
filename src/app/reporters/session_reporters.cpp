/*
 * Reports each return to the game and the first rewarded ad that is ready. Losing the focus or
 * quitting saves a time stamp, and the next start or regained focus sends the seconds since then.
 * The ad reporter polls in a routine that ends after its one event.
 */
#include "app/reporters/session_reporters.h"

#include "engine/time/time.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/util/tools.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/saved_range.h"
#include "services/analytics/analytics.h"

namespace app {
namespace {

using namespace engine;
using foundation::Tools;
using services::Analytics;

constexpr char kExitStampKey[] = "analytics_leave_game_time_stamp_";
constexpr double kAdPollSeconds = 1;

}  // namespace

void HomeEventAnalytics::Report() {
  const std::int64_t left = GetLastExitTimeStamp();
  Analytics::CreateEvent("be_active")
      .Record("t", (Tools::GetUnixTimeStamp() - left) / 1000)
      .Record("c", isColdStart() ? 1 : 0)
      .Send();
}

void HomeEventAnalytics::RecordExitGameTimeStamp() {
  foundation::UserSaveManager::SetString(kExitStampKey, std::to_string(Tools::GetUnixTimeStamp()));
}

std::int64_t HomeEventAnalytics::GetLastExitTimeStamp() {
  const std::int64_t stamp = rewards::ReadSavedTime(kExitStampKey);
  // Zero stands for no saved stamp; answering the present time makes the first report's absence
  // about 0 seconds.
  return stamp == 0 ? Tools::GetUnixTimeStamp() : stamp;
}

bool HomeEventAnalytics::isColdStart() { return !foundation::GameCanvasManager::IsGameStarted(); }

void HomeEventAnalytics::OnApplicationFocus(bool focused) {
  if (focused) {
    Report();
  } else {
    RecordExitGameTimeStamp();
  }
}

Routine ADReadyReport::ReportWhenReady() {
  // Waits before the first test, so the event comes a second after the start at the earliest.
  do {
    co_await Seconds(kAdPollSeconds);
  } while (!rewards::ADManager::IsAnyRewardReady());
  Analytics::CreateEvent("ad_ready").Record("t", Time::RealtimeSinceStartup()).Send();
}

}  // namespace app
