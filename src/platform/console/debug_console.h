// The in-game console: shows the latest lines of the engine log, from the moment it wakes.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace platform {

class DebugConsole : public engine::Component {
 public:
  static constexpr std::size_t kMaxLines = 100;

  void Clear();

  void Awake() override;
  void Update() override;
  // Early, so that it hears what others log as they wake.
  int ExecutionOrder() const override { return -200; }

  engine::Handle<engine::Label> Lines;

 private:
  void Append(engine::LogLevel level, std::string_view line);

  std::deque<std::string> lines_;
  bool changed_ = false;
};

}  // namespace platform
