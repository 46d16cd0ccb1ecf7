// The station's sign, which shows the students per minute and opens the station panel.
#pragma once

#include "campus/buildings/tap_listener.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace campus {

class TrainClickArea : public engine::Component,
                       public PressableIcon,
                       public engine::Singleton<TrainClickArea> {
 public:
  void UpdateTrainLevel();
  void OnClick() override;

  void Awake() override;
  void Start() override { UpdateTrainLevel(); }
  void OnApplicationFocus(bool /*focused*/) override { OnPointerUp(); }
  void OnMessage(std::string_view name) override { HearTapMessage(name); }

  engine::Handle<engine::Label> trainLevelLabel;

 private:
  int localTrainLevel_ = -1;
};

}  // namespace campus
