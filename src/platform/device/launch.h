// Runs one of the desktop's helpers, to open a link or to show a notification.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts the program `command[0]`, found on the PATH, and does not wait for it. No shell is
// involved: each argument arrives exactly as it stands. False when the program cannot be started.
bool Launch(std::vector<std::string> command);

}  // namespace platform
