// Follows each pointer from press to release and tells the handlers under it what it does. A press
// belongs to the handlers that heard it begin: one that is destroyed or stops running before the
// press ends hears no more of it, even if it runs again, so that a finger left on a row that was
// rebuilt or hidden meanwhile neither clicks, drags nor lets go of anything.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/input/pointer.h"

namespace engine {

class Component;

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
  // A node as a press found it, with the handlers that were running on it then.
  class Target {
   public:
    Target() = default;
    explicit Target(Node* node);

    // Empty once the node is gone.
    Node* node() const { return node_; }
    // Whether any of its handlers still runs as it did when the press began.
    bool IsHeard() const;
    void Send(void (PointerHandler::*call)(const PointerEvent&), PointerEvent event) const;

   private:
    struct Listener {
      Handle<Component> component;
      PointerHandler* handler;
      unsigned run;
    };
    static bool Hears(const Listener& listener);

    Handle<Node> node_;
    std::vector<Listener> listeners_;
  };

  struct Pointer {
    PointerEvent event;
    bool held = false;
    bool dragging = false;
    Handle<Node> hovered;
    Target pressed;
    Target dragTarget;
  };

  Pointer& PointerAt(int pointerId, Vec2 position);
  static void Hover(Pointer& pointer, Node* target);
  static void BeginDrag(Pointer& pointer);
  static void EndPress(Pointer& pointer);

  std::vector<Pointer> pointers_;
};

}  // namespace engine
