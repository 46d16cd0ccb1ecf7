// Reminders that the device shows after a delay, while the player is away from the game.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace platform {

struct Notification {
  enum class Icon { Bell, Clock, Event, Heart, Message, Star };

  int id = 0;
  double delaySeconds = 0;
  std::string title = {};
  std::string message = {};
  std::string ticker = {};
  bool sound = false;
  bool vibrate = false;
  bool light = false;
  Icon smallIcon = Icon::Bell;
  engine::Color smallIconColor = {};
  // The name of one of the app's resources.
  std::string largeIcon = {};
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void Schedule(Notification notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace platform
