// How a component hears of the mouse and of fingers. A pointer hits the topmost node of the
// interface, or failing that a HitBox in the world; the event goes to the enabled handlers of that
// node, or of its nearest ancestor that has any.
#pragma once

#include "engine/core/math.h"

namespace engine {

inline constexpr int kMousePointer = -1;

struct PointerEvent {
  // kMousePointer, or a finger's number.
  int pointerId = kMousePointer;
  // Screen pixels.
  Vec2 position;
  Vec2 pressPosition;
  // Wheel notches, positive away from the user.
  float scroll = 0;
  // On an up or an exit: the press was not let go but taken away, by a scroll view's drag or by
  // the game going to the background.
  bool cancelled = false;
};

class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Goes to whoever got the down and has run ever since, wherever the pointer is by now.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After the up, when the pointer is still over the node it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  // Drags and the wheel go to the nearest handler upwards that takes them.
  virtual bool TakesDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnScroll(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
