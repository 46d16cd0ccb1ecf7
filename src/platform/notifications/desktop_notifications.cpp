/*
 * Keeps reminders sorted by due time and hands them to deliver_ on a thread that the first
 * Schedule starts. The mutex guards the pending reminders, and changed_ wakes the thread when one
 * is added.
 */
#include "platform/notifications/desktop_notifications.h"

#include "engine/core/log.h"

namespace platform {

std::vector<std::string> NotifyCommand(const Notification& notification) {
  // The service refuses an empty title. "--" keeps a text from being taken for an option.
  return {"notify-send", "--app-name=Pellmoor", "--",
          notification.title.empty() ? "Pellmoor" : notification.title, notification.message};
}

void DesktopNotifications::Schedule(Notification notification) {
  engine::Log::Info("Reminder in {} s: {}", notification.delaySeconds, notification.message);
  const auto delay = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(notification.delaySeconds));
  {
    const std::lock_guard lock(mutex_);
    pending_.emplace(Clock::now() + delay, std::move(notification));
  }
  changed_.notify_one();
  if (deliver_ && !waiter_.joinable()) {
    waiter_ = std::jthread([this](const std::stop_token& stop) { DeliverWhenDue(stop); });
  }
}

void DesktopNotifications::CancelAll() {
  const std::lock_guard lock(mutex_);
  // The waiting thread needs no signal: when the old due time comes, it looks at the map afresh.
  pending_.clear();
}

std::vector<Notification> DesktopNotifications::Pending() const {
  const std::lock_guard lock(mutex_);
  std::vector<Notification> all;
  for (const auto& [due, notification] : pending_) all.push_back(notification);
  return all;
}

void DesktopNotifications::DeliverWhenDue(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (!changed_.wait(lock, stop, [this] { return !pending_.empty(); })) return;
    const Clock::time_point due = pending_.begin()->first;
    if (due > Clock::now()) {
      // Ends early when another reminder becomes the first: during a wait of 60 s, one due in 10 s
      // sends the loop round again to wait for the nearer time.
      changed_.wait_until(lock, stop, due, [this, due] {
        return pending_.empty() || pending_.begin()->first != due;
      });
      continue;
    }
    const Notification notification = std::move(pending_.extract(pending_.begin()).mapped());
    // Delivery runs unlocked, so a slow deliver_ does not hold up Schedule, CancelAll or Pending.
    lock.unlock();
    deliver_(notification);
    lock.lock();
  }
}

}  // namespace platform
