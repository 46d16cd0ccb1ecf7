#include "foundation/camera/city_outside_manager.h"

#include "engine/scene/node.h"
#include "foundation/camera/camera_controller.h"

namespace foundation {
namespace {

constexpr double kArrivalSeconds = 3;

}  // namespace

void CityOutsideManager::Start() {
  CameraController& camera = *CameraController::Instance();
  const engine::Handle<engine::Node> dormitory = camera.GetCameraTarget(CameraTarget::dormitory);
  camera.StartFollow(dormitory);
  engine::CallLater(&camera, kArrivalSeconds, [&camera, dormitory] {
    // By now the tutorial may have sent the camera after something else.
    if (camera.FollowingTarget() == dormitory) camera.StopFollow();
  });
}

}  // namespace foundation
