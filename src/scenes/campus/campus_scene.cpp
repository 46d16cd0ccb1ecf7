/*
 * Assembles the campus under the world node of a game scene and holds helpers for the builders of
 * its districts. BuildCampus sets up the camera, bundles scene, world, layout, decorator and roads
 * in one CampusBuild and passes it to the builders in turn, so they all work on the same road
 * network. Finish comes after them, because it needs the rooms' roads and the buildings in place.
 */
#include "scenes/campus/campus_scene.h"

#include "campus/scenery/school_back_sprite_manager.h"
#include "engine/audio/audio_source.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/sound/sound_3d_component.h"
#include "scenes/campus/districts.h"

namespace scenes {
using namespace engine;

Node& CampusBuild::AddAtPlace(std::string name, std::string_view place) const {
  return AddPoint(world, std::move(name), CampusLayout::Place(place));
}

void CampusBuild::AddCameraTarget(foundation::CameraTarget target, Vec2 at) const {
  scene.camera->cameraTargets[target] = &AddPoint(world, "CameraTarget", at);
}

AudioSource& AddAmbience(Node& parent, std::string id, foundation::EnvironmentSFXType type) {
  Node& node = parent.AddChild(id);
  auto& source = node.Add<AudioSource>();
  source.positional = true;
  // The id has named the node by now, so it can be moved here at its last use.
  node.Add<foundation::Sound3DComponent>(std::move(id), type);
  return source;
}

void BuildCampus(GameScene& scene) {
  Node& world = *scene.world;
  const CampusLayout& layout = CampusLayout::Instance();
  scene.camera->moveMinX = layout.minX;
  scene.camera->moveMaxX = layout.maxX;
  // The camera arrives from the station.
  scene.camera->node().SetPosition(CampusLayout::Place("station"));

  Decorator decorator(world.Add<campus::SchoolBackSpriteManager>());
  CampusRoads roads(layout.roads);
  // Holds references to the locals above, so it must not be kept beyond this function.
  CampusBuild build{scene, world, layout, decorator, roads};
  BuildLandscape(build);
  BuildStation(build);
  BuildShopStreet(build);
  BuildDormitory(build);
  BuildSchoolGrounds(build);
  BuildClassrooms(build);
  BuildFigures(build);
  roads.Finish(world, layout.pedestrianWalks);
}

}  // namespace scenes
