// Stops a game that is older than the remote settings allow, with a popup that cannot be closed
// and only leads to the store.
#pragma once

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace services {

class ForceUpdateController : public engine::Component,
                              public engine::Singleton<ForceUpdateController> {
 public:
  void Awake() override { RegisterInstance(); }

  // True from the first popup to the end of the run. The tutorial then ignores taps.
  static bool isNeedToUpdate();

  // The canvas hub calls this at every start of the campus scene.
  void OnGameSceneStart();
  void OnClickGoToStoreBtn();

 private:
  void CheckVersion();
};

}  // namespace services
