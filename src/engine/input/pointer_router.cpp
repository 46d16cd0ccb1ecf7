/*
 * Keeps a record for each pointer and turns its presses, moves and releases into handler calls.
 * Press settles two targets, the nearest node upwards with a handler and the nearest that takes
 * drags; the up and the drag go to these wherever the pointer is, while hovering follows what lies
 * under it. A move past the threshold makes the press a drag, which rules out a click. Handlers
 * can change the scene in any call, so records hold nodes by Handle, and a Target checks each
 * listener just before calling it.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kDragThresholdPixels = 10;

PointerHandler* HandlerOf(Component& component) {
  // A disabled component counts as no handler, so the search for a target goes on past it to the
  // ancestors.
  return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

// The nearest node upwards with a handler for presses, or with one for drags.
Node* TargetFor(Node* hit, bool drags) {
  for (Node* node = hit; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const PointerHandler* handler = HandlerOf(*component);
      if (handler && (!drags || handler->TakesDrag())) return node;
    }
  }
  return nullptr;
}

Node* PressTargetAt(Vec2 position) { return TargetFor(Input::NodeAt(position), false); }

// For what belongs to no press: the wheel, and a pointer coming over a node or leaving it.
void Send(Node* target, void (PointerHandler::*call)(const PointerEvent&), PointerEvent event) {
  for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
    Component& component = *target->Components()[i];
    if (PointerHandler* handler = HandlerOf(component)) {
      Guarded(&component, [&] { (handler->*call)(event); });
    }
  }
}

}  // namespace

PointerRouter::Target::Target(Node* node) : node_(node) {
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (PointerHandler* handler = HandlerOf(component)) {
      listeners_.push_back({component, handler, component.Runs()});
    }
  }
}

bool PointerRouter::Target::IsHeard() const {
  return std::ranges::any_of(listeners_, &Target::Hears);
}

void PointerRouter::Target::Send(void (PointerHandler::*call)(const PointerEvent&),
                                 PointerEvent event) const {
  // Any handler may destroy or switch off the others; each is asked afresh.
  for (const Listener& listener : listeners_) {
    if (Hears(listener)) Guarded(listener.component, [&] { (listener.handler->*call)(event); });
  }
}

bool PointerRouter::Target::Hears(const Listener& listener) {
  const Component* component = listener.component;
  // Being enabled is not enough: a component noted in run 3 and now in run 4 has restarted since
  // the press and stays silent.
  return component && component->IsActiveAndEnabled() && component->Runs() == listener.run;
}

void PointerRouter::Press(int pointerId, Vec2 position) {
  Pointer& pointer = PointerAt(pointerId, position);
  // A second press before the release must not replace the targets, or the first ones would never
  // hear their up.
  if (pointer.held) return;
  Node* hit = Input::NodeAt(position);
  pointer.held = true;
  pointer.event.pressPosition = position;
  pointer.pressed = Target(TargetFor(hit, false));
  // For a button in a list, `pressed` is the button and `dragTarget` the list, unless the button
  // takes drags itself.
  pointer.dragTarget = Target(TargetFor(hit, true));
  Hover(pointer, pointer.pressed.node());
  pointer.pressed.Send(&PointerHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(int pointerId, Vec2 position) {
  Pointer& pointer = PointerAt(pointerId, position);
  // A Target without listeners is never heard, so no drag starts where nobody takes one. The
  // distance must exceed the threshold: a move by (6, 8), which is 10 pixels, is still a press.
  if (pointer.dragTarget.IsHeard() && !pointer.dragging &&
      Distance(position, pointer.event.pressPosition) > kDragThresholdPixels) {
    BeginDrag(pointer);
  }
  // The move that begins the drag also sends the first OnDrag. Hovering stands still for as long
  // as the drag lasts.
  if (pointer.dragging) {
    pointer.dragTarget.Send(&PointerHandler::OnDrag, pointer.event);
  } else {
    Hover(pointer, PressTargetAt(position));
  }
}

void PointerRouter::Release(int pointerId, Vec2 position) {
  Pointer& pointer = PointerAt(pointerId, position);
  const Node* pressedNode = pointer.pressed.node();
  // Decided before the up is sent, as its handlers may move or hide the node.
  const bool clicked = pressedNode && !pointer.dragging && pressedNode == PressTargetAt(position);
  // Copied because EndPress empties the record. Send still checks each listener, so one switched
  // off by the up gets no click.
  const Target pressed = pointer.pressed;
  EndPress(pointer);
  if (clicked) pressed.Send(&PointerHandler::OnPointerClick, pointer.event);
  // The mouse goes on hovering between presses and keeps its record; a lifted finger leaves its
  // node and is forgotten.
  if (pointerId == kMousePointer) return;
  Hover(pointer, nullptr);
  std::erase_if(pointers_,
                [pointerId](const Pointer& p) { return p.event.pointerId == pointerId; });
}

void PointerRouter::Scroll(Vec2 position, float notches) {
  Send(TargetFor(Input::NodeAt(position), true), &PointerHandler::OnScroll,
       {.position = position, .scroll = notches});
}

void PointerRouter::RefreshHeld() {
  for (Pointer& pointer : pointers_) {
    if (pointer.held && !pointer.dragging) Hover(pointer, PressTargetAt(pointer.event.position));
  }
}

void PointerRouter::CancelAll() {
  // The list is emptied before any handler hears of it, so a call back into the router finds no
  // press to cancel twice.
  for (Pointer& pointer : std::exchange(pointers_, {})) {
    pointer.event.cancelled = true;
    EndPress(pointer);
    Hover(pointer, nullptr);
  }
}

PointerRouter::Pointer& PointerRouter::PointerAt(int pointerId, Vec2 position) {
  auto found = std::ranges::find(pointers_, pointerId,
                                 [](const Pointer& pointer) { return pointer.event.pointerId; });
  // The reference holds only until the list next grows or shrinks.
  Pointer& pointer = found != pointers_.end() ? *found : pointers_.emplace_back();
  pointer.event.pointerId = pointerId;
  pointer.event.position = position;
  return pointer;
}

void PointerRouter::Hover(Pointer& pointer, Node* target) {
  if (pointer.hovered == target) return;
  // The new node is stored before the exit goes out and read again for the enter, so one that the
  // exit handlers destroyed is not entered. Send skips a null on either side.
  Send(std::exchange(pointer.hovered, target), &PointerHandler::OnPointerExit, pointer.event);
  Send(pointer.hovered, &PointerHandler::OnPointerEnter, pointer.event);
}

// A drag that starts on a button inside a list takes the press away from the button.
void PointerRouter::BeginDrag(Pointer& pointer) {
  pointer.dragging = true;
  // When one node takes both, it keeps its press and gets the up at the release. Otherwise the
  // pressed node gets a cancelled up and an exit now, and with `pressed` empty the release brings
  // it neither an up nor a click.
  if (pointer.pressed.node() != pointer.dragTarget.node()) {
    pointer.event.cancelled = true;
    std::exchange(pointer.pressed, {}).Send(&PointerHandler::OnPointerUp, pointer.event);
    Hover(pointer, nullptr);
    // Reset so that the drag's own events don't count as cancelled.
    pointer.event.cancelled = false;
  }
  pointer.dragTarget.Send(&PointerHandler::OnBeginDrag, pointer.event);
}

void PointerRouter::EndPress(Pointer& pointer) {
  pointer.held = false;
  // The up comes before the end of the drag, and each target is taken out of the record before it
  // is told.
  std::exchange(pointer.pressed, {}).Send(&PointerHandler::OnPointerUp, pointer.event);
  const Target dragTarget = std::exchange(pointer.dragTarget, {});
  if (std::exchange(pointer.dragging, false)) {
    dragTarget.Send(&PointerHandler::OnEndDrag, pointer.event);
  }
}

}  // namespace engine
