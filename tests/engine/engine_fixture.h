// A bare App on a virtual clock, with a trace for tests about order.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/scene/scenes.h"

namespace engine {

class EngineFixture : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit EngineFixture(std::filesystem::path assets = {})
      : app({.clock = clock, .screenSize = {470, 800}, .assets = std::move(assets)}) {}

  void TearDown() override { EXPECT_THAT(EscapedErrors(), testing::IsEmpty()); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(kFrameSeconds);
      app.Frame();
    }
  }
  void Pass(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }
  // The trace so far as one line; it starts over afterwards.
  std::string TakeTrace() {
    std::string line;
    for (const std::string& entry : std::exchange(trace, {})) {
      line += (line.empty() ? "" : " ") + entry;
    }
    return line;
  }

  std::vector<std::string> trace;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  App app;
};

}  // namespace engine
