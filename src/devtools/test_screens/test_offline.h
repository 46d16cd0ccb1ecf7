// A test screen that stamps every way of leaving the app and shows how long the absence was.
#pragma once

#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace devtools {

class TestOffline : public engine::Component {
 public:
  void Start() override { ShowAbsence(); }
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { RecordExit("OnApplicationQuit"); }

  engine::Handle<engine::Label> LeftTime;
  engine::Handle<engine::Label> Events;

 private:
  void RecordExit(std::string_view event);
  void ShowAbsence();
};

}  // namespace devtools
