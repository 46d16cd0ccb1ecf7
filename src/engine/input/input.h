// Input, from both sides. The window or a test feeds events in at any time; at the start of the
// next frame they are routed to the pointer handlers and become the state that updates can poll.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/pointer.h"

namespace engine {

class Node;

enum class Key { Back, Enter, Backspace, Space };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
  // The press began on the interface, so it is not meant for the world.
  bool beganOverUi = false;
};

class Input {
 public:
  // Fingers only, in the order they came down.
  static std::span<const Touch> Touches();

  static Vec2 MousePosition();
  static bool IsMouseHeld();
  static bool WasMousePressed();
  static bool WasMouseReleased();
  static bool DidMousePressBeginOverUi();
  // This frame's wheel notches, unless the mouse is over the interface.
  static float WheelOverWorld();

  static bool WasKeyPressed(Key key);
  // The same, but nobody who asks later in this frame sees the press.
  static bool TakeKey(Key key);
  static std::string_view TypedText();

  // The node that a pointer at this screen point would hit, in the interface or in the world.
  static Node* NodeAt(Vec2 point);

  // Positions are screen pixels from the lower left corner. A press always lasts a frame.
  static void FeedPointerDown(int pointerId, Vec2 position);
  static void FeedPointerMove(int pointerId, Vec2 position);
  static void FeedPointerUp(int pointerId, Vec2 position);
  static void FeedWheel(Vec2 position, float notches);
  static void FeedKey(Key key);
  static void FeedText(std::string_view utf8);

 private:
  friend class App;
  static void BeginFrame();
  static void CancelAll();
};

}  // namespace engine
