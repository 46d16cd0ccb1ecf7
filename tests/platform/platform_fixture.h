// A bare App with the desktop services on a temporary folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/app.h"
#include "engine/core/errors.h"
#include "platform/desktop_services.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace platform {

// A missing file gives an empty string, the same as an empty one.
inline std::string Contents(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

class PlatformFixture : public testing::Test {
 protected:
  PlatformFixture() { Launch(); }
  ~PlatformFixture() override {
    // Errors that escaped during the test make it fail. They are read before the app goes, and the
    // app goes before its folder is removed.
    EXPECT_THAT(engine::EscapedErrors(), testing::IsEmpty());
    app.reset();
    std::filesystem::remove_all(home);
  }

  // An App that still runs is killed first.
  void Launch() {
    // The old app must let go of the player folder before a new one can take it. The clock is
    // shared and outlives the app, so time runs on across launches.
    app.reset();
    app.emplace(engine::AppOptions{.clock = clock, .assets = {}});
    DeploymentSettings deployment;
    deployment.backend_path = "backend/backend.db";
    deployment.store_page_url = "https://store.example/";
    InstallDesktopServices(*app, {folder, deployment, DeviceFacts{}});
    // The dialogs are new with each launch, so a pointer kept from before is stale.
    dialogs = &engine::Provide<Dialogs>(std::make_unique<ScriptedDialogs>());
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(0.1);
      app->Frame();
    }
  }

  static std::filesystem::path MakeHome() {
    // mkdtemp overwrites the X's in place, which is why the pattern is a writable string.
    std::string pattern = testing::TempDir() + "pellmoor-platform-XXXXXX";
    return mkdtemp(pattern.data());
  }

  const std::filesystem::path home = MakeHome();
  // Built from home, which must therefore be declared first.
  const std::filesystem::path folder = home / "pellmoor";
  std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>();
  std::optional<engine::App> app;
  ScriptedDialogs* dialogs = nullptr;
};

}  // namespace platform
