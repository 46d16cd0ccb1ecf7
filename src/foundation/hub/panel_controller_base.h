// The base of every panel controller. It fixes how a panel opens and closes and leaves the
// animation, the dim mask and the camera lock to the canvas hub. A panel is open while the Canvas
// on its view's node is enabled; the node itself stays active.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class PanelControllerBase : public engine::Component {
 public:
  // When closed: OnShow, ShowPanelAnim, UpdateUI.
  void Show();
  // When open: HidePanelAnim, OnHide.
  void Hide();
  bool IsPanelAnimating();
  // For the hub's one-second tick: redraws the panel while it is open.
  void UpdateUIPerSec();

  void Awake() override { OnLoadingSceneStart(); }

  // Registers the controller as its class's Instance.
  virtual void OnLoadingSceneStart() = 0;
  // Called by the hub at every start of the campus scene, with the view handed over.
  virtual void OnGameSceneStart() = 0;
  // False for a controller that only takes part in the scene's start.
  virtual bool IsPanel() { return true; }
  virtual engine::Node* GetPanel() { return nullptr; }
  virtual void ShowPanelAnim();
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void HidePanelAnim();
  virtual bool IsPanelOpening();
  virtual void InitUI() {}
  virtual void UpdateUI() {}
};

}  // namespace foundation
