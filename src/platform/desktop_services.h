// Gives an App every platform service in its desktop form. A new service adds its line to
// InstallDesktopServices.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/deployment.h"
#include "platform/device/virtual_device.h"

namespace engine {
class App;
}  // namespace engine

namespace platform {

struct DesktopOptions {
  std::filesystem::path playerFolder;
  DeploymentSettings deployment;
  // Set for a run without a window, which must repeat exactly: the device is a VirtualDevice with
  // these facts, no time server is asked, and files are not forced out to the disk.
  std::optional<DeviceFacts> virtualDevice;
};

// Call before the first scene loads. The saved values are flushed when the App goes to the
// background and when it quits, after the game has had its own notice. Dialogs is not among the
// services: `scenes/` provides it. Throws FolderInUse when the game already runs on that folder.
void InstallDesktopServices(engine::App& app, const DesktopOptions& options);

// Once the game can show dialogs: tells the player when the saved values were unreadable and had
// to be set aside, and from then on, once, when they cannot be stored.
void ReportSaveTrouble();

// Makes the rest of the App's life leave no trace in the saved values or the player's files, as
// if the process were killed now.
void SimulateKill();

}  // namespace platform
