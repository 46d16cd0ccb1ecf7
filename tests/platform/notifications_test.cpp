/*
 * Checks that a due notification arrives without the app being stepped, and how a message is
 * placed on the notifier's command line.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/app.h"
#include "platform/notifications/desktop_notifications.h"

namespace platform {
namespace {

TEST(NotificationsTest, TheOneThatIsDueArrivesWithoutAnyFrameAndTheRestDoNotDelayTheEnd) {
  const engine::App app;
  std::promise<std::string> delivered;
  DesktopNotifications notifications(
      [&](const Notification& due) { delivered.set_value(due.message); });
  notifications.Schedule({.delaySeconds = 86400, .message = "tomorrow"});
  notifications.Schedule({.delaySeconds = 0.01, .message = "now"});
  // Blocks this thread, so the delivery has to come from another. The one due in 86400 seconds
  // stays pending, and the destructor must not wait for it.
  EXPECT_EQ(delivered.get_future().get(), "now");
  EXPECT_THAT(notifications.Pending(), testing::SizeIs(1));
}

TEST(NotificationsTest, ATextIsOneArgumentAndNeverAnOption) {
  const std::vector<std::string> command = NotifyCommand({.message = "--icon=x; rm y"});
  // After "--" the message cannot be read as an option, whatever it begins with.
  EXPECT_THAT(std::vector(command.end() - 3, command.end()),
              testing::ElementsAre("--", "Pellmoor", "--icon=x; rm y"));
}

}  // namespace
}  // namespace platform
