// The campus scene. It starts as a frame (the camera, the canvas hub, the tutorial bus and the
// layers of the interface) that each feature's builder then fills. Nothing in it wakes before the
// last builder has run.
#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "scenes/layers.h"

namespace foundation {
class CameraController;
class GameCanvasManager;
class NewGuideHelper;
}  // namespace foundation

namespace scenes {

class GameScene : public engine::Component {
 public:
  using Builder = void (*)(GameScene&);

  // Makes the scene known to the App under foundation::kGameSceneName. The developer tools add
  // builders of their own.
  static void Register(const std::vector<Builder>& extras = {});

  engine::Node& Canvas(Layer layer) const;

  // The parent of everything in the campus.
  engine::Handle<engine::Node> world;
  // The node "GameController", which carries the controllers that have no node of their own.
  engine::Handle<engine::Node> controllers;
  engine::Handle<foundation::GameCanvasManager> hub;
  engine::Handle<foundation::CameraController> camera;
  engine::Handle<foundation::NewGuideHelper> guide;

 private:
  static void BuildFrame(engine::Node& root);

  std::array<engine::Handle<engine::Node>, kLayerCount> layers_;
};

}  // namespace scenes
