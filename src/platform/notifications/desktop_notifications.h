// Reminders on the desktop. No frame runs while the game is minimised, so a thread of their own
// waits for them. They end with the process, and each is written to the log when it is scheduled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/notifications/local_notifications.h"

namespace platform {

// The program and arguments that hand a reminder to the desktop's notification service.
std::vector<std::string> NotifyCommand(const Notification& notification);

class DesktopNotifications : public LocalNotifications {
 public:
  using Deliver = std::function<void(const Notification&)>;

  // `deliver` runs on the waiting thread. Without one, reminders are only logged.
  explicit DesktopNotifications(Deliver deliver = {}) : deliver_(std::move(deliver)) {}

  void Schedule(Notification notification) override;
  void CancelAll() override;
  // The earliest first.
  std::vector<Notification> Pending() const;

 private:
  // The calendar, because it keeps counting while the machine sleeps.
  using Clock = std::chrono::system_clock;

  void DeliverWhenDue(const std::stop_token& stop);

  Deliver deliver_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::multimap<Clock::time_point, Notification> pending_;
  // Last, so that it is joined before the rest goes.
  std::jthread waiter_;
};

}  // namespace platform
