// The ship that a watched ad brings. Its animation comes on the trigger "ToComing" and leaves on
// "ToLeaving"; in between the students land at the entry points and go straight to class.
#pragma once

#include <cstdint>

#include "campus/paths/base_path_controller.h"
#include "engine/core/state.h"
#include "engine/fwd.h"

namespace engine {
class AnimatorState;
}

namespace campus {

class Student;

class ShipController : public BasePathController, public engine::Singleton<ShipController> {
 public:
  // Ignored within five seconds of the last call.
  void ComingShip();
  void Unload();
  Student* GetLastStudent() const { return lastStudent_; }

  void StartCameraMove();
  void StopCameraMove();
  void SetCameraFollowShip(bool value) { isCameraFollowShip_ = value; }

  void Awake() override { RegisterInstance(); }

  engine::Handle<engine::Animator> shipAnimator;
  float studentUnloadInterval = 0.5f;

 private:
  engine::Routine generateNewStudents();

  std::int64_t lastCallTimeStamp_ = 0;
  bool isCameraFollowShip_ = true;
  engine::Handle<Student> lastStudent_;
};

// Starts the landing when the ship's animation enters its unloading state.
class ShipUnloadBehaviour : public engine::Component {
 public:
  void AttachTo(engine::AnimatorState& unloading);
};

}  // namespace campus
