#include "screens/debug/inner_log_manager.h"

#include <utility>

#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "services/remote_config/remote_config_manager.h"

namespace screens {

void InnerLogManager::ToShowLog() {
  const auto remote = services::RemoteConfigManager::Instance();
  if (foundation::GameConfig::GetMscConfigValue<bool>("InGameDebug") ||
      (remote && remote->isDebugAddEnable())) {
    ShowLog();
  }
}

void InnerLogManager::ShowLog() {
  if (std::exchange(isShowed, true)) return;
  InnerLog = node().Instantiate(InnerLogTemplate, "InnerLog");
}

}  // namespace screens
