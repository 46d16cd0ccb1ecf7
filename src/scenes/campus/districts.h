// The builders of the campus's districts and what they share while the scene is being built.
#pragma once

#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/camera_targets.h"
#include "foundation/sound/sound_controller.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/campus/campus_roads.h"
#include "scenes/campus/props.h"
#include "scenes/game_scene.h"

namespace engine {
class AudioSource;
}

namespace scenes {

struct CampusBuild {
  // A child of the world, at one of the layout's places.
  engine::Node& AddAtPlace(std::string name, std::string_view place) const;
  void AddCameraTarget(foundation::CameraTarget target, engine::Vec2 at) const;

  GameScene& scene;
  engine::Node& world;
  const CampusLayout& layout;
  Decorator& decorator;
  CampusRoads& roads;
};

// A sound that is heard the louder the nearer the camera is.
engine::AudioSource& AddAmbience(engine::Node& parent, std::string id,
                                 foundation::EnvironmentSFXType type);

void BuildLandscape(CampusBuild& build);
void BuildStation(CampusBuild& build);
void BuildShopStreet(CampusBuild& build);
void BuildDormitory(CampusBuild& build);
// The main school, the president building, the gates and the boost ship.
void BuildSchoolGrounds(CampusBuild& build);
void BuildClassrooms(CampusBuild& build);
// Students, pedestrians and the pools of their effects.
void BuildFigures(CampusBuild& build);

}  // namespace scenes
