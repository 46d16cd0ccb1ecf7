// Follows each pointer from press to release and tells the handlers under it what it does.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/input/pointer.h"

namespace engine {

class PointerRouter {
 public:
  void Press(int pointerId, Vec2 position);
  void Move(int pointerId, Vec2 position);
  void Release(int pointerId, Vec2 position);
  void Scroll(Vec2 position, float notches);
  // Notices what has moved under, or away from, a pointer that is held still.
  void RefreshHeld();
  void CancelAll();

 private:
  struct Pointer {
    PointerEvent event;
    bool held = false;
    bool dragging = false;
    Handle<Node> hovered;
    Handle<Node> pressed;
    Handle<Node> dragTarget;
  };

  Pointer& PointerAt(int pointerId, Vec2 position);
  static void Hover(Pointer& pointer, Node* target);
  static void BeginDrag(Pointer& pointer);
  static void EndPress(Pointer& pointer);

  std::vector<Pointer> pointers_;
};

}  // namespace engine
