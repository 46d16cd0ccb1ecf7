/*
 * Runs one visit of the ship. ComingShip triggers the animation, whose unloading state calls
 * Unload through ShipUnloadBehaviour; a coroutine then lands the students in rounds and triggers
 * the departure. The camera follows on a timer of its own and does not wait for the landing.
 */
#include "campus/ship/ship_controller.h"

#include "campus/ports.h"
#include "campus/students/student_manager.h"
#include "engine/animation/animator.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/util/tools.h"

namespace campus {

using namespace engine;
using foundation::CameraController;

namespace {

constexpr std::int64_t kLeastMillisecondsBetweenShips = 5000;
constexpr double kCameraFollowSeconds = 1.5;

}  // namespace

void ShipController::ComingShip() {
  const std::int64_t now = foundation::Tools::GetUnixTimeStamp(false);
  // An ignored call leaves the time stamp alone, so repeated calls do not prolong the block. The
  // stamp starts at 0, which lets the first call through.
  if (now - lastCallTimeStamp_ < kLeastMillisecondsBetweenShips) return;
  lastCallTimeStamp_ = now;
  shipAnimator->SetTrigger("ToComing");
  StartCameraMove();
}

void ShipController::Unload() { StartRoutine(generateNewStudents()); }

void ShipController::StartCameraMove() {
  if (!isCameraFollowShip_) return;
  CameraController& camera = *CameraController::Instance();
  camera.StartFollow(camera.GetCameraTarget(foundation::CameraTarget::ship));
  // The stop is scheduled here, so it still comes if following is switched off in the meantime.
  CallLater(this, kCameraFollowSeconds, [this] { StopCameraMove(); });
}

void ShipController::StopCameraMove() { CameraController::Instance()->StopFollow(); }

Routine ShipController::generateNewStudents() {
  // Read once, so a boost that changes during the landing does not alter this ship's load.
  const int promised = Use<BoostPort>().GetBusBoostValue();
  int landed = 0;
  // A round lands one student at each active entry point until the promised number is reached: 5
  // students at 2 points take rounds of 2, 2 and 1. If the first round lands nobody, the loop ends
  // and the ship leaves instead of waiting for good.
  do {
    for (PathVertex* landing : entryPoints) {
      if (landed >= promised || !IsActive(landing)) continue;
      lastStudent_ = StudentManager::Instance()->NewStudent(true);
      lastStudent_->SetLastEndPoint(landing);
      lastStudent_->node().SetPosition(landing->Position());
      lastStudent_->ProcessState(Student::StudentState::DomitoryExitToMainSchoolEntrance);
      ++landed;
    }
    co_await Seconds(studentUnloadInterval);
  } while (landed > 0 && landed < promised);
  shipAnimator->SetTrigger("ToLeaving");
}

void ShipUnloadBehaviour::AttachTo(AnimatorState& unloading) {
  unloading.OnEnter({this, [] { ShipController::Instance()->Unload(); }});
}

}  // namespace campus
