// The link between the students' routes and the roads: which walks a route can ask for, and an edge
// for each of them.
#pragma once

#include <vector>

#include "campus/paths/path_vertex.h"
#include "campus/paths/road_network.h"
#include "engine/fwd.h"

namespace campus {

// Every pair of vertices that a student's step can ask for, at any building level, as edges without
// points. `campusRoot` holds the filled controllers of the train, the dormitory and its queue, the
// main school, the classrooms, the gates, the ship and the shops; it need not be awake.
std::vector<PathEdge> ListRouteEdges(const engine::Node& campusRoot);

// Appends those edges, each along the shortest road, to the PathManager under `campusRoot`.
void DeriveEdges(const engine::Node& campusRoot, const RoadNetwork& roads);

}  // namespace campus
