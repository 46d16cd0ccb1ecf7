// Gathers the campus's roads while the scene is built, stands the path vertices on their junctions
// and at the end derives the edges between them.
#pragma once

#include <string>
#include <vector>

#include "campus/paths/path_vertex.h"
#include "campus/paths/road_network.h"
#include "engine/fwd.h"
#include "scenes/campus/campus_layout.h"

namespace scenes {

class CampusRoads {
 public:
  explicit CampusRoads(const RoadPlan& outdoors);

  // The plan's junctions become known as `prefix` and their name.
  void AddRoom(const std::string& prefix, const RoomPlan& plan, const RoomSite& site);
  // The vertex is in use while `parent` is active. The parent has to be in its final place.
  campus::PathVertex& AddVertex(engine::Node& parent, const std::string& junction) const;
  // Adds the PathManager. The buildings under `world` have to be complete.
  void Finish(engine::Node& world, const std::vector<std::vector<std::string>>& walks) const;

 private:
  void AddPlan(const std::string& prefix, const RoadPlan& plan, engine::Vec2 origin);

  RoadPlan known_;
  campus::RoadNetwork network_;
};

}  // namespace scenes
