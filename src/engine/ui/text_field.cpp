/*
 * Edits a string at its end and mirrors it in a label. One shared handle names the focused field,
 * so focusing one field takes the keyboard from another. Update gathers a frame's keys into a
 * single SetText, which limits, stores and shows the text before raising the event.
 */
#include "engine/ui/text_field.h"

#include "engine/core/state.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

Handle<TextField>& Focused() { return State<Handle<TextField>>(); }

void CutToCharacters(std::string& text, int limit) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Cuts where the first surplus character starts, never inside one: with limit 2, "abc" is cut
    // at index 2.
    if (StartsCharacter(text[i]) && limit-- == 0) text.resize(i);
  }
}

void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  // The continuation bytes are gone by now, so this takes the character's first byte.
  if (!text.empty()) text.pop_back();
}

}  // namespace

// What the player types is never markup.
TextField::TextField(Label& label) : label_(label) { label.style.richText = false; }

void TextField::SetText(std::string text) {
  CutToCharacters(text, characterLimit);
  const bool changed = text != text_;
  text_ = std::move(text);
  Redraw();
  if (changed) onValueChanged();
}

void TextField::Focus() { Focused() = this; }

// A hidden field keeps the handle but gets no keys until it is shown again.
bool TextField::HasFocus() const { return Focused() == this && IsShown(node()); }

bool TextField::IsAnyFocused() { return Focused() && Focused()->HasFocus(); }

void TextField::Update() {
  const bool focused = HasFocus();
  const bool caret = focused && std::fmod(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2;
  if (std::exchange(caretShown_, caret) != caret) Redraw();
  if (!focused) return;

  const bool enter = Input::WasKeyPressed(Key::Enter);
  const bool backspace = Input::WasKeyPressed(Key::Backspace);
  if (!Input::TypedText().empty() || backspace || (enter && multiLine)) {
    std::string text = text_;
    text += Input::TypedText();
    // Cut before the backspace, so that at the limit it removes a kept character and not a surplus
    // one.
    CutToCharacters(text, characterLimit);
    if (backspace) RemoveLastCharacter(text);
    if (enter && multiLine) text += '\n';
    SetText(std::move(text));
  }
  // Comes after SetText, so that handlers see what was typed in the same frame.
  if (enter && !multiLine) onSubmit();
}

void TextField::OnDisable() {
  if (Focused() == this) Focused() = nullptr;
}

void TextField::Redraw() {
  label_->SetText(caretShown_ ? text_ + "|" : text_);
  if (placeholder) placeholder->SetActive(text_.empty());
}

}  // namespace engine
