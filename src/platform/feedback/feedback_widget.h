// A form in which the player writes to the makers.
#pragma once

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace platform {

class FeedbackWidget : public engine::Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;

  static engine::Event<>& OnSent() { return engine::State<Events>().sent; }
  static engine::Event<>& OnOpened() { return engine::State<Events>().opened; }
  static engine::Event<>& OnClosed() { return engine::State<Events>().closed; }

 private:
  struct Events {
    engine::Event<> sent;
    engine::Event<> opened;
    engine::Event<> closed;
  };
};

}  // namespace platform
