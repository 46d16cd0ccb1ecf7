// The reminders that bring a player back who has opted in: one when the offline earnings are full,
// and one a day for a week. They are scheduled on leaving the game and cancelled on returning. It
// is kept across scene loads.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rewards {

class NotificationManager : public engine::Component {
 public:
  // The opt-in. It stays on this device.
  static bool hasRegister();
  static void Register();

  static void Send(float delaySec, std::string message);
  static void SendForOfflineIncome();
  static void ClearNotifications();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace rewards
