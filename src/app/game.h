// Puts the game together in an App, the same way with a window and without one.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/virtual_device.h"

namespace engine {
class App;
}

namespace app {

// Gives the App the platform's services, the ports between the folders and the scenes. With
// `virtualDevice` it asks nothing of the machine. Throws platform::FolderInUse or a FatalError.
void AssembleGame(engine::App& app, const std::filesystem::path& playerFolder,
                  std::optional<platform::DeviceFacts> virtualDevice = {});

// Makes the loading screen the scene of the next frame.
void StartGame();

}  // namespace app
