// What the tappable things of the campus share: they hear their tap area's three notices, either
// as its subscribers or through the messages it falls back on.
#pragma once

#include <string_view>

#include "engine/fwd.h"

namespace foundation {
class ClickAreaManager;
}

namespace campus {

class TapListener {
 public:
  virtual void OnClick() = 0;
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;

  engine::Handle<foundation::ClickAreaManager> clickAreaManager;

 protected:
  ~TapListener() = default;

  // `self` is this object as the owner of the subscriptions.
  void ListenToTaps(engine::Object* self);
  void HearTapMessage(std::string_view name);
};

// A sign that sinks in while it is held.
class PressableIcon : public TapListener {
 public:
  void OnPointerDown() override { ShowPressed(true); }
  void OnPointerUp() override { ShowPressed(false); }

  engine::Handle<engine::Node> IconBack;
  engine::Handle<engine::Node> IconBackPressed;

 protected:
  ~PressableIcon() = default;

 private:
  void ShowPressed(bool pressed);
};

}  // namespace campus
