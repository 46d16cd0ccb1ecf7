// The debug canvas: shows a token that a service has handed to this device. It hides itself as it
// wakes; activating its node shows it.
#pragma once

#include <string>

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/text_field.h"

namespace screens {

class CanvasDebug : public engine::Component, public engine::Singleton<CanvasDebug> {
 public:
  // The token may arrive before there is a canvas.
  static const std::string& token();
  static void SetToken(std::string text);

  void Awake() override;
  void Start() override;

  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::TextField> TokenInputField;
  engine::Handle<engine::Label> status;

 private:
  void ShowToken();
};

}  // namespace screens
