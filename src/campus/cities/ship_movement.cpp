/*
 * Moves the ship to the island with input blocked and the camera following, then undoes both and
 * tells the listeners.
 */
#include "campus/cities/ship_movement.h"

#include "campus/ports.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "foundation/camera/camera_controller.h"

namespace campus {

using namespace engine;
using foundation::CameraController;

void ShipMovement::Awake() {
  RegisterInstance();
  // Taken before any trip, as Move changes the position that ReturnToMooring restores.
  mooring_ = Ship->Position();
}

void ShipMovement::Move() {
  Use<TutorialPort>().SetBlockMask(true);
  CameraController::Instance()->UpdateActived = false;
  CameraController::Instance()->StartFollow(Ship, CameraController::kGlideSpeed);
  // With End at (10, 4) and the default Bias, the ship stops at (13, 1).
  TweenMove(*Ship, End->Position() - Bias, Duration).OnComplete(this, &ShipMovement::Arrive);
}

void ShipMovement::Arrive() {
  Use<TutorialPort>().SetBlockMask(false);
  CameraController::Instance()->UpdateActived = true;
  CameraController::Instance()->StopFollow();
  // Last, so that listeners run with taps and camera already restored.
  OnMoveFinish.RaiseOnce();
}

void ShipMovement::ReturnToMooring() { Ship->SetPosition(mooring_); }

}  // namespace campus
