// Turns pointer events on a thing in the campus, which needs a HitBox, into press, release and tap.
// A tap ends close to its press in place and time, so dragging the camera across a building does
// not open it. Where an event has no handler, the node's components get a message instead.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace foundation {

class ClickAreaManager : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr std::string_view kPressMessage = "OnMessagePointDown";
  static constexpr std::string_view kReleaseMessage = "OnMessagePointerUp";
  static constexpr std::string_view kClickMessage = "OnMessageClick";

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  engine::Event<> onClickDelegate;
  engine::Event<> onPointDownDelegate;
  engine::Event<> onPointUpDelegate;

 private:
  void Notify(const engine::Event<>& event, std::string_view message);

  engine::Vec2 downPosition_;
  double downTime_ = 0;
};

}  // namespace foundation
