// Our own report plugin, which gets a copy of every event. It exists on Android only; a
// call that fails is logged and goes no further.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace services {

class RangerNative {
 public:
  // Names the player to the plugin.
  static void Init(bool isDebug);
  static void SetUUID(const std::string& uuid);
  static void Report(const std::string& keyName, const std::string& valueJSON);

  // The platform's halves of the three. The plugin needs no start-up beyond the player's name.
  static void AndroidInit(bool isDebug);
  static void AndroidSetUUID(const std::string& uuid);
  static void AndroidReport(const std::string& keyName, const std::string& valueJSON);
};

// Names the player to the plugin when it wakes, first by the player id and then by the advertising
// id.
class RangerManager : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace services
