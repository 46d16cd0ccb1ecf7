// Makes its node's rectangle, and every graphic below it, something to tap. It is drawn slightly
// smaller while held, without touching the node's scale, so tweens on the node are undisturbed.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Button : public UiElement, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { held_ = false; }

  bool BeginDraw(DrawContext& context) override;
  bool CatchesPointer() const override { return true; }

  Event<> onClick;
  // False swallows taps.
  bool interactable = true;
  bool greyWhenDisabled = true;
  float pressedScale = 0.94f;

 private:
  bool held_ = false;
};

}  // namespace engine
