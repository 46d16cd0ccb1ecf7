// The real game with the tutorial off, and what the services' tests ask of it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "foundation/json.h"
#include "platform/calls/service_calls.h"
#include "platform/files/player_folder.h"
#include "platform/prefs/key_value_store.h"
#include "playtest/playthrough.h"
#include "playtest/scratch_folder.h"

namespace services {

class ServicesFixture : public testing::Test {
 protected:
  using Json = foundation::Json;
  using Answers = std::vector<bool>;

  ServicesFixture() {
    game.options.folder = home.Path() / "pellmoor";
    game.options.miscSettings["user_guide_close"] = true;
  }
  void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

  // A callback for an operation under test, whose answers Heard collects.
  engine::Callback<bool> Listen() {
    return {engine::Process(), [this](bool answer) { answers_.push_back(answer); }};
  }
  // Every answer since the last time, after long enough for a second one to arrive too.
  Answers Heard(double seconds = 0.5) {
    game.Wait(seconds);
    return std::exchange(answers_, {});
  }

  void Play(std::string_view script) { playtest::Playthrough(game).Run(script); }

  static std::vector<Json> Lines(std::string_view file) {
    std::vector<Json> lines;
    std::ifstream stream(platform::Folder().PathOf(file));
    for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
    return lines;
  }
  // The parameters of each delivered event of that name.
  static std::vector<Json> Events(const std::string& name) {
    std::vector<Json> events;
    for (const Json& line : Lines("analytics.jsonl")) {
      if (line["name"] == name) events.push_back(line["params"]);
    }
    return events;
  }

  playtest::ScratchFolder home;
  app::HeadlessGame game{{}};

 private:
  Answers answers_;
};

}  // namespace services
