/*
 * Creates the in-game console on request, at most once: isShowed is set before the template is
 * instantiated and is not reset here.
 */
#include "screens/debug/inner_log_manager.h"

#include <utility>

#include "engine/scene/node.h"
#include "services/remote_config/remote_config_manager.h"

namespace screens {

void InnerLogManager::ToShowLog() {
  if (services::RemoteConfigManager::IsDebugSwitchOn("InGameDebug")) ShowLog();
}

void InnerLogManager::ShowLog() {
  if (std::exchange(isShowed, true)) return;
  InnerLog = node().Instantiate(InnerLogTemplate, "InnerLog");
}

}  // namespace screens
