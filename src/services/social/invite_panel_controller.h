// The panel that shows what the invited friends are worth and offers to invite more.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace services {

class InvitePanelController : public engine::Component,
                              public engine::Singleton<InvitePanelController> {
 public:
  // Friends, percent for each, percent in all.
  static constexpr char RichFormatString[] =
      "<sprite=2><color=#CD64F9>{0}</color><color=#0072B3><space=0.1em>x<space=0.1em><sprite=1>{1}%"
      "=</color><sprite=0><color=#FFA52F>x{2}%</color>";

  void Awake() override;
  // The hub does not know this panel, so it takes the back key itself, ahead of the exit dialog.
  void Update() override;
  int ExecutionOrder() const override { return -1; }

  void Show();
  void Hide();
  void OnClickInvite();
  void Refresh();

  engine::Handle<engine::Node> content;
  engine::Handle<engine::Label> descContent;
};

}  // namespace services
