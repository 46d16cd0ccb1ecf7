// Brings up the in-game console for developers: when the misc settings ask for it, or when the
// remote whitelist names this device. It lives for the whole run, and the main screen asks it.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace screens {

class InnerLogManager : public engine::Component, public engine::Singleton<InnerLogManager> {
 public:
  void ToShowLog();
  // Whatever the switches say. There is only ever one console.
  void ShowLog();

  void Awake() override { RegisterInstance(); }

  engine::Template InnerLogTemplate;
  engine::Handle<engine::Node> InnerLog;
  bool isShowed = false;
};

}  // namespace screens
