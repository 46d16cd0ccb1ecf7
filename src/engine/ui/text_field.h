// Typed text shown in a label. A tap gives the field the keyboard; text is added and removed at
// the end, where a caret blinks.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Label;

class TextField : public UiElement, public PointerHandler {
 public:
  explicit TextField(Label& label);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void Focus();
  bool HasFocus() const;
  // Whether any field wants typed text, so that the window can ask the system for it.
  static bool IsAnyFocused();

  void OnPointerClick(const PointerEvent& /*event*/) override { Focus(); }
  bool CatchesPointer() const override { return true; }
  void Update() override;
  void OnDisable() override;

  int characterLimit = 64;
  // Whether Enter breaks the line instead of raising onSubmit.
  bool multiLine = false;
  // Shown while the field is empty.
  Handle<Node> placeholder;
  Event<> onValueChanged;
  Event<> onSubmit;

 private:
  void Redraw();

  Handle<Label> label_;
  std::string text_;
  bool caretShown_ = false;
};

}  // namespace engine
