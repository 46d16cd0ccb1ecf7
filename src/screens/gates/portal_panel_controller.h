// The gate panel: upgrades the open teleport gates and builds the next one, for which another
// classroom has to be open. The canvas hub opens it at the gate that was tapped.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace screens {

class PortalPanel;

class PortalPanelController : public engine::Component,
                              public engine::Singleton<PortalPanelController> {
 public:
  // Once, before the first Show.
  void OnGameSceneStart();
  // Scrolled to that gate.
  void Show(int index);
  void Hide();
  bool IsOpeningPanel() const { return updatePerSec_.IsRunning(); }

  void OnClickCloseBtn();
  void OnUpgradeBtnClick(int index);
  void OnBuildBtnClick(int index);

  // Builds the rows anew.
  void InitUI();
  void OnClickUpgradeUpdateUI();
  void UpdateBtnStatus();

  void Awake() override { RegisterInstance(); }

  engine::Handle<PortalPanel> portalPanel;

 private:
  void InitUpgradeRow(int index);
  void InitBuildRow();
  engine::Routine UpdatePerSec();

  engine::RoutineHandle updatePerSec_;
};

}  // namespace screens
