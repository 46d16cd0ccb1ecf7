// An overlay for the few lines that a developer wants to see apart from the rest of the log. It is
// kept across scene loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace screens {

class DebugView : public engine::Component, public engine::Singleton<DebugView> {
 public:
  static constexpr std::size_t kMaxCharacters = 10000;

  // Both write to the engine log as well. A format that `args` do not fill is shown as it is.
  void Log(std::string_view text);
  void LogFormat(std::string_view format, const std::vector<std::string>& args);
  // Drops the older half of a buffer that has outgrown its limit.
  static void ClearHalf();
  void Clear();

  void Awake() override;

  engine::Handle<engine::Node> View;
  engine::Handle<engine::Label> DebugText;
  engine::Handle<engine::Button> ShowBtn;
  engine::Handle<engine::Button> ClearBtn;
  // False also silences the engine log, its file included.
  bool AllowDebugging = true;
};

}  // namespace screens
