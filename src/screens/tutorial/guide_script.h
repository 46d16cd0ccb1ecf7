// The base of the tutorial's three scripts: the opening, the later steps and the quest help. It
// gives them the controller and the few moves that they all make.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/guide/new_guide_helper.h"
#include "screens/tutorial/button_targets.h"

namespace screens {

class UserGuideController;

class GuideScript : public engine::Component {
 public:
  explicit GuideScript(UserGuideController& controller);

 protected:
  using Command = foundation::NewGuideHelper::Command;
  using CameraTarget = foundation::CameraTarget;
  enum class HandFrom { Below, Above };

  static engine::Event<Command>& Bus();
  static engine::Node* Send(Command command);
  static void Report(std::string_view eventName);

  static foundation::CameraController& MainCamera();
  static void Follow(CameraTarget target, float speed = foundation::CameraController::kGlideSpeed);

  void Say(int lineCount, engine::Callback<> onClosed = {});
  void Isolate(UIButtonTarget button, float delaySeconds = 0, HandFrom hand = HandFrom::Below);
  void PutHandOn(UIButtonTarget button);

  engine::Handle<UserGuideController> guide;
};

}  // namespace screens
