// The real game with the tutorial off, and what the services' tests ask of it.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/json.h"
#include "platform/calls/service_calls.h"
#include "platform/files/player_folder.h"
#include "platform/prefs/key_value_store.h"
#include "support/game_test.h"

namespace services {

class ServicesFixture : public support::GameTest {
 protected:
  using Json = foundation::Json;
  using Answers = std::vector<bool>;

  // A callback for an operation under test, whose answers Heard collects.
  engine::Callback<bool> Listen() {
    return {engine::Process(), [this](bool answer) { answers_.push_back(answer); }};
  }
  // Every answer since the last time, after long enough for a second one to arrive too.
  Answers Heard(double seconds = 0.5) {
    game.Wait(seconds);
    return std::exchange(answers_, {});
  }

  // Another player's folder on the same machine, from the next start on.
  void UseFolder(const std::string& name) { game.options.folder.replace_filename(name); }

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

 private:
  Answers answers_;
};

}  // namespace services
