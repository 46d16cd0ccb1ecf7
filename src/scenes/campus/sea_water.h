// Paints the sea from its material, whose colours and clock the campus sets: the open water is the
// camera's background, over which waves drift, and the surf runs up and down the beaches.
#pragma once

#include <vector>

#include "engine/draw/look.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace scenes {

class SeaWater : public engine::Component {
 public:
  struct Surf {
    engine::Handle<engine::Node> node;
    engine::Vec2 home;
    engine::Vec2 seaward;
  };

  void LateUpdate() override;

  engine::MaterialPtr material;
  std::vector<engine::Handle<engine::SpriteRenderer>> waves;
  std::vector<engine::Handle<engine::SpriteRenderer>> shallows;
  std::vector<Surf> surf;
};

}  // namespace scenes
