/*
 * Collects the outdoor roads and those of each room in one network, under prefixed names and at
 * world positions. The constructor and AddRoom both go through AddPlan; vertices can then be stood
 * on the known junctions, and Finish derives the edges at the end. A room has to be added before a
 * vertex asks for one of its junctions, since an unknown name throws.
 */
#include "scenes/campus/campus_roads.h"

#include "campus/paths/path_manager.h"
#include "campus/paths/route_edges.h"
#include "engine/scene/node.h"

namespace scenes {
using namespace engine;

CampusRoads::CampusRoads(const RoadPlan& outdoors) { AddPlan({}, outdoors, {}); }

void CampusRoads::AddRoom(const std::string& prefix, const RoomPlan& plan, const RoomSite& site) {
  AddPlan(prefix, plan.roads, site.at);
  // Only the door takes the prefix; the road is an outdoor junction and keeps its plain name.
  for (const std::string& door : plan.doors) network_.Link(prefix + door, site.road);
}

campus::PathVertex& CampusRoads::AddVertex(Node& parent, const std::string& junction) const {
  Node& node = parent.AddChild(junction);
  node.SetPosition(known_.Junction(junction));
  return node.Add<campus::PathVertex>(junction);
}

void CampusRoads::Finish(Node& world, const std::vector<std::vector<std::string>>& walks) const {
  Node& node = world.AddChild("PathManager");
  auto& paths = node.Add<campus::PathManager>();
  for (const std::vector<std::string>& walk : walks) {
    campus::PathEdge& edge = paths.shortesPathes.emplace_back();
    // at(0) throws on an empty walk, before back() could be called on it.
    edge.begin = &AddVertex(node, walk.at(0));
    edge.end = &AddVertex(node, walk.back());
    edge.groupType = campus::PathVertex::GroupType::OutsideSchool;
    for (const std::string& junction : walk) {
      const Vec2 at = known_.Junction(junction);
      edge.path.push_back({at.x, at.y, 0});
    }
  }
  campus::DeriveEdges(world, network_);
}

void CampusRoads::AddPlan(const std::string& prefix, const RoadPlan& plan, Vec2 origin) {
  for (const auto& [name, at] : plan.junctions) {
    // A junction at (1, 2) in a room at (10, 4) becomes known at (11, 6).
    known_.junctions[prefix + name] = origin + at;
    network_.AddJunction(prefix + name, origin + at);
  }
  for (const std::vector<std::string>& chain : plan.links) {
    // Starts at 1 to pair each name with the one before: a, b, c gives a-b and b-c, and a single
    // name gives no link.
    for (std::size_t next = 1; next < chain.size(); ++next) {
      network_.Link(prefix + chain[next - 1], prefix + chain[next]);
    }
  }
}

}  // namespace scenes
