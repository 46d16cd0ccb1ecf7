/*
 * Measures how long the player was away. Losing focus or pausing saves a time stamp and adds a
 * line to the event list, and regaining focus shows the difference to the current time.
 */
#include "devtools/test_screens/test_offline.h"

#include <fmt/core.h>

#include "engine/core/state.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/util/tools.h"

namespace devtools {
using namespace engine;
using foundation::Tools;

namespace {

constexpr char kExitStampKey[] = "test_player_leave_game_time_stamp";

}  // namespace

void TestOffline::OnApplicationFocus(bool focused) {
  if (focused) return ShowAbsence();
  RecordExit("OnApplicationFocus");
}

void TestOffline::OnApplicationPause(bool paused) {
  if (paused) RecordExit("OnApplicationPause");
}

void TestOffline::RecordExit(std::string_view event) {
  // Both events write the same key, so when a pause follows a loss of focus the later stamp
  // counts.
  foundation::UserSaveManager::SetString(kExitStampKey, std::to_string(Tools::GetUnixTimeStamp()));
  const DateTime::Fields now = Use<Clock>().LocalNow().Split();
  Events->SetText(fmt::format("{} {:02}:{:02}:{:02}\n{}", event, now.hour, now.minute, now.second,
                              Events->Text()));
}

void TestOffline::ShowAbsence() {
  const std::int64_t stamp = foundation::ReadSavedInt64(kExitStampKey, 0);
  // Zero stands for no saved stamp and brings up the hint instead. With a stamp of 1000 and a
  // current time of 1090, the label shows 90.
  LeftTime->SetText(stamp > 0 ? fmt::format("hasleftTime {}", Tools::GetUnixTimeStamp() - stamp)
                              : "Minimise the window, then come back.");
}

}  // namespace devtools
