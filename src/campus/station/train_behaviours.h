// What the train does in two states of its animation. The scene adds each as a component and
// attaches it to its state.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class AnimatorState;
}

namespace campus {

// Decides when the next train comes. The wait counts from when the last one set out.
class TrainIdleBehaviour : public engine::Component {
 public:
  void AttachTo(engine::AnimatorState& waiting);

  void Update() override;

 private:
  // Sends the tutorial's train when it is asked for. False while the tutorial wants no other.
  bool FollowTutorial();
  void SendTrain(int studentLimit);

  // In the waiting state, with no train sent yet.
  bool isWaiting_ = false;
  double lastComingTime_ = -1e10;
};

class TrainUnloadingBehaviour : public engine::Component {
 public:
  void AttachTo(engine::AnimatorState& unloading);
};

}  // namespace campus
