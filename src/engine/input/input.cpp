/*
 * Queues what is fed in and hands it out in order in BeginFrame. A pointer event first updates the
 * state that the getters return and then goes to the PointerRouter, which calls the handlers; keys
 * and text are only there to be polled. BeginFrame clears what lasted one frame, then takes events
 * until one must wait for the next frame, so that a quick press and release are still seen apart.
 * All of it lives in one InputData.
 */
#include "engine/input/input.h"

#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/hit_box.h"

namespace engine {
namespace {

struct Fed {
  enum class Kind { Down, Move, Up, Wheel, Key, Text };

  Kind kind;
  int pointerId = kMousePointer;
  Vec2 position;
  float notches = 0;
  Key key = Key::Back;
  std::string text;
};

struct Mouse {
  Vec2 position;
  bool held = false;
  bool beganOverUi = false;
};

// What is true for one frame only.
struct Moment {
  bool mousePressed = false;
  bool mouseReleased = false;
  float wheelOverWorld = 0;
  unsigned keys = 0;
  std::string text;
};

// Pressed keys form a set of bits: Space, the fourth key, is 1 << 3 = 8.
unsigned BitOf(Key key) { return 1u << static_cast<unsigned>(key); }

struct InputData {
  Touch* FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
  }

  // Pollers must see every press and key for a frame of its own, and typing in its order.
  bool MustWait(const Fed& event) {
    switch (event.kind) {
      case Fed::Kind::Key:
      case Fed::Kind::Text:
        // Text may share a frame with a key that follows it but not with one that came before, so
        // a poller who sees both knows that the text came first.
        return moment.keys != 0;
      case Fed::Kind::Wheel:
        // Notches add up, so several wheel events fit in one frame.
        return false;
      default:
        break;
    }
    if (event.pointerId == kMousePointer) {
      // After a press every mouse event waits. After a release only a new press does, so that the
      // release is not seen together with it.
      return moment.mousePressed || (moment.mouseReleased && event.kind == Fed::Kind::Down);
    }
    const Touch* touch = FindTouch(event.pointerId);
    return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
  }

  void TakeMouse(const Fed& event) {
    mouse.position = event.position;
    if (event.kind == Fed::Kind::Down) {
      mouse.held = moment.mousePressed = true;
      mouse.beganOverUi = Canvas::NodeAt(event.position) != nullptr;
    } else if (event.kind == Fed::Kind::Up) {
      // An up without a held press, as after CancelAll, does not count as a release.
      moment.mouseReleased = std::exchange(mouse.held, false);
    }
  }

  // False for a finger that was not seen coming down.
  bool TakeTouch(const Fed& event) {
    Touch* touch = FindTouch(event.pointerId);
    if (touch) {
      touch->position = event.position;
      // A second down from a finger already known counts as a move.
      touch->phase = event.kind == Fed::Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
    } else if (event.kind == Fed::Kind::Down) {
      touch = &touches.emplace_back(Touch{event.pointerId, event.position, TouchPhase::Began,
                                          Canvas::NodeAt(event.position) != nullptr});
    }
    return touch != nullptr;
  }

  // The polled state changes before the handlers run: a handler that polls sees this very event,
  // and whether a press began over the interface is settled before the press can alter it.
  void TakePointer(const Fed& event, void (PointerRouter::*route)(int, Vec2)) {
    if (event.pointerId == kMousePointer) {
      TakeMouse(event);
    } else if (!TakeTouch(event)) {
      // After CancelAll a finger still on the screen is unknown; its moves and its up end here,
      // unseen by the router, until it comes down anew.
      return;
    }
    (router.*route)(event.pointerId, event.position);
  }

  void Take(const Fed& event) {
    switch (event.kind) {
      case Fed::Kind::Down:
        return TakePointer(event, &PointerRouter::Press);
      case Fed::Kind::Move:
        return TakePointer(event, &PointerRouter::Move);
      case Fed::Kind::Up:
        return TakePointer(event, &PointerRouter::Release);
      case Fed::Kind::Wheel:
        mouse.position = event.position;
        if (!Canvas::NodeAt(event.position)) moment.wheelOverWorld += event.notches;
        return router.Scroll(event.position, event.notches);
      case Fed::Kind::Key:
        moment.keys |= BitOf(event.key);
        return;
      case Fed::Kind::Text:
        moment.text += event.text;
        return;
    }
  }

  std::vector<Fed> queue;
  std::vector<Touch> touches;
  Mouse mouse;
  Moment moment;
  PointerRouter router;
};

InputData& Data() { return State<InputData>(); }

}  // namespace

// The span looks into the live list, so don't keep it past BeginFrame or CancelAll.
std::span<const Touch> Input::Touches() { return Data().touches; }
Vec2 Input::MousePosition() { return Data().mouse.position; }
bool Input::IsMouseHeld() { return Data().mouse.held; }
bool Input::WasMousePressed() { return Data().moment.mousePressed; }
bool Input::WasMouseReleased() { return Data().moment.mouseReleased; }
bool Input::DidMousePressBeginOverUi() { return Data().mouse.beganOverUi; }
float Input::WheelOverWorld() { return Data().moment.wheelOverWorld; }
bool Input::WasKeyPressed(Key key) { return (Data().moment.keys & BitOf(key)) != 0; }
std::string_view Input::TypedText() { return Data().moment.text; }

Node* Input::NodeAt(Vec2 point) {
  // The interface covers the world, which is only searched when there is a main camera to convert
  // the point.
  if (Node* hit = Canvas::NodeAt(point)) return hit;
  const Camera* camera = Camera::Main();
  return camera ? HitBox::NodeAt(camera->ScreenToWorld(point)) : nullptr;
}

void Input::FeedPointerDown(int pointerId, Vec2 position) {
  Data().queue.push_back({Fed::Kind::Down, pointerId, position});
}

void Input::FeedPointerMove(int pointerId, Vec2 position) {
  Data().queue.push_back({Fed::Kind::Move, pointerId, position});
}

void Input::FeedPointerUp(int pointerId, Vec2 position) {
  Data().queue.push_back({Fed::Kind::Up, pointerId, position});
}

void Input::FeedWheel(Vec2 position, float notches) {
  Data().queue.push_back({.kind = Fed::Kind::Wheel, .position = position, .notches = notches});
}

bool Input::TakeKey(Key key) {
  const bool pressed = WasKeyPressed(key);
  Data().moment.keys &= ~BitOf(key);
  return pressed;
}

void Input::FeedKey(Key key) { Data().queue.push_back({.kind = Fed::Kind::Key, .key = key}); }

void Input::FeedText(std::string_view utf8) {
  Data().queue.push_back({.kind = Fed::Kind::Text, .text = std::string(utf8)});
}

void Input::BeginFrame() {
  InputData& data = Data();
  // Must come before the queue is read, since MustWait goes by what this frame has already taken.
  data.moment = {};
  // An ended touch was kept for one frame to be polled. A down and an up fed together show as
  // Began in one frame, Ended in the next, and are gone in the third.
  std::erase_if(data.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : data.touches) touch.phase = TouchPhase::Stationary;

  // The first event that must wait holds back all behind it, which keeps the order.
  while (!data.queue.empty() && !data.MustWait(data.queue.front())) {
    // Taken off the queue before it is handled, because a handler may feed more events or cancel
    // everything, and either would invalidate a reference into the queue.
    const Fed event = std::move(data.queue.front());
    data.queue.erase(data.queue.begin());
    data.Take(event);
  }
  data.router.RefreshHeld();
}

void Input::CancelAll() {
  InputData& data = Data();
  data.queue.clear();
  data.touches.clear();
  data.mouse.held = false;
  data.moment = {};
  // Comes last, so that handlers told of the cancelling already find no touch and no held mouse
  // when they poll.
  data.router.CancelAll();
}

}  // namespace engine
