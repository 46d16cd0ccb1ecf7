/*
 * Schedules local reminders when the app is paused and cancels them when it resumes or this
 * component awakes. The opt-in is a flag in the device preferences, and only OnApplicationPause
 * checks it: code that calls Send or SendForOfflineIncome directly has to check it first.
 */
#include "rewards/notifications/notification_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/units.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/util/tools.h"
#include "platform/notifications/local_notifications.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/offline/offline_panel_controller.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::GameConfig;
using platform::LocalNotifications;

constexpr char kOptInKey[] = "_hasRegisterStatus";
constexpr int kDailyReminders = 7;

}  // namespace

bool NotificationManager::hasRegister() { return platform::Prefs().GetInt(kOptInKey) == 1; }

// Stores the consent and schedules nothing. The next pause is the first to act on it.
void NotificationManager::Register() {
  Log::Info("NotificationManager Register");
  platform::Prefs().SetInt(kOptInKey, 1);
}

void NotificationManager::Send(float delaySec, std::string message) {
  Log::Info("NotificationManager Send");
  // The random id lets several reminders wait side by side. It is not kept, so a single reminder
  // cannot be called off later, only all of them together.
  Use<LocalNotifications>().Schedule({.id = Random::Range(0, std::numeric_limits<int>::max()),
                                      .delaySeconds = delaySec,
                                      .message = std::move(message),
                                      .ticker = "Ticker",
                                      .sound = true,
                                      .vibrate = true,
                                      .light = true,
                                      .smallIcon = platform::Notification::Icon::Event,
                                      .smallIconColor = {0, 0.5f, 0, 1},
                                      .largeIcon = "app_icon"});
}

// The cap serves as both the delay and the time named in the text. With a cap of 7200 seconds the
// reminder is due two hours after leaving, when the earnings stop growing.
void NotificationManager::SendForOfflineIncome() {
  const double cap = OfflinePanelController::GetMaxOfflineTimeSec();
  Send(static_cast<float>(cap),
       GameConfig::GetTranslation("push_des1", {foundation::Tools::ConvertSecToFormat2(cap)}));
}

void NotificationManager::ClearNotifications() {
  Log::Info("NotificationManager ClearNotifications");
  Use<LocalNotifications>().CancelAll();
}

void NotificationManager::Awake() {
  Log::Info("NotificationManager hasRegister {}", hasRegister());
  // A game that was closed and started afresh may still have reminders pending from its last
  // pause.
  ClearNotifications();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (!paused) return ClearNotifications();
  // While the game loads there are no texts or cards to make a reminder from.
  if (!hasRegister() || !foundation::GameCanvasManager::IsGameStarted()) return;
  SendForOfflineIncome();
  // Delays run from one day to seven, all counted from this pause. With the offline reminder, one
  // pause schedules eight.
  for (int day = 1; day <= kDailyReminders; ++day) {
    Send(static_cast<float>(day) * kSecondsPerDay, GameConfig::GetTranslation("push_des2"));
  }
}

}  // namespace rewards
