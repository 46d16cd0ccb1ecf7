// Holds the scene's edges and finds the one between two vertices in constant time. No way is
// searched while the game runs; DeriveEdges prepares them all when the scene is built.
#pragma once

#include <unordered_map>
#include <vector>

#include "campus/paths/path_vertex.h"

namespace campus {

class PathManager : public engine::Component {
 public:
  // The one on the scene's node "PathManager", awake or not.
  static engine::Handle<PathManager> Instance();

  // Logs and throws when there is no such edge.
  const PathEdge& GetPath(const PathVertex* begin, const PathVertex* end) const;
  // Only OutsideSchool is grouped. Throws for a group without edges.
  const PathEdge& GetRandomPathEdgeByGroup(PathVertex::GroupType group) const;
  bool HasEdgesOfGroup(PathVertex::GroupType group) const;
  const PathEdge& GetRandomEdge() const;

  void Awake() override;

  // Fixed from Awake on, since walkers point into it. Of two edges with the same ends the later
  // wins.
  std::vector<PathEdge> shortesPathes;

 private:
  std::unordered_map<const PathVertex*, std::unordered_map<const PathVertex*, const PathEdge*>>
      dicPath_;
  std::vector<const PathEdge*> outsideEdges_;
};

}  // namespace campus
