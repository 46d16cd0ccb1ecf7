/*
 * Translates SDL's events into calls on Input, with positions in the stage's pixels, y up. Feed
 * picks the path by the event's type: mouse events share kMousePointer and leave their position in
 * mouse_, while FeedFinger keeps a list of the fingers held down. Positions pass through OnStage,
 * which rests on the last SetGeometry.
 */
#include "engine/window/input_feeder.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {
namespace {

void FeedKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Backspace comes before the check for repeats, so holding it down goes on feeding it; the other
  // keys count once a press.
  if (key == SDLK_BACKSPACE) Input::FeedKey(Key::Backspace);
  if (event.repeat) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::FeedKey(Key::Back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedKey(Key::Enter);
  if (key == SDLK_SPACE) Input::FeedKey(Key::Space);
}

}  // namespace

void InputFeeder::SetGeometry(Vec2 windowPoints, Vec2 windowPixels, const Rect& stage) {
  windowPoints_ = windowPoints;
  windowPixels_ = windowPixels;
  stage_ = stage;
}

Vec2 InputFeeder::OnStage(Vec2 fraction) const {
  // With windowPixels_ 1000 by 800 and the stage's corner at (200, 0), the fraction (0.5, 0.25)
  // becomes (500, 600), then (300, 600).
  return Vec2{fraction.x, 1 - fraction.y} * windowPixels_ - stage_.min;
}

Vec2 InputFeeder::MouseAt(int x, int y) const {
  return OnStage(
      {static_cast<float>(x) / windowPoints_.x, static_cast<float>(y) / windowPoints_.y});
}

void InputFeeder::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = MouseAt(event.motion.x, event.motion.y);
      return Input::FeedPointerMove(kMousePointer, mouse_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      mouse_ = MouseAt(event.button.x, event.button.y);
      // A release passes wherever it happens, so that a drag which ends outside the stage does not
      // leave the pointer held.
      if (event.type == SDL_MOUSEBUTTONUP) return Input::FeedPointerUp(kMousePointer, mouse_);
      if (stage_.Contains(mouse_ + stage_.min)) Input::FeedPointerDown(kMousePointer, mouse_);
      return;
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(mouse_, event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger);
    case SDL_KEYDOWN:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
    default:
      return;
  }
}

void InputFeeder::FeedFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 position = OnStage({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    // Fingers on a touchpad move the mouse; they are not on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    if (type > SDL_TOUCH_DEVICE_DIRECT || !stage_.Contains(position + stage_.min)) return;
    // The lowest number free: with 0 and 2 held, a new finger gets 1.
    int pointer = 0;
    while (std::ranges::find(fingers_, pointer, &Finger::pointer) != fingers_.end()) ++pointer;
    fingers_.push_back({event.touchId, event.fingerId, pointer});
    return Input::FeedPointerDown(pointer, position);
  }

  const auto finger = std::ranges::find_if(fingers_, [&](const Finger& known) {
    return known.device == event.touchId && known.id == event.fingerId;
  });
  // A finger refused when it came down is not in the list, so its moves and its lifting are
  // dropped too.
  if (finger == fingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) return Input::FeedPointerMove(finger->pointer, position);
  Input::FeedPointerUp(finger->pointer, position);
  fingers_.erase(finger);
}

}  // namespace engine
