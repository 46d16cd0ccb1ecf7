// Named junctions and the straight two-way stretches between them, from which the edges of the
// path graph are derived.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace campus {

class RoadNetwork {
 public:
  void AddJunction(std::string name, engine::Vec2 position);
  // This and ShortestWay throw std::invalid_argument for an unknown junction.
  void Link(std::string_view a, std::string_view b);

  // Two points at least, the ends included. Throws std::runtime_error when no road joins them.
  std::vector<engine::Vec3> ShortestWay(std::string_view from, std::string_view to) const;

 private:
  struct Junction {
    engine::Vec2 position;
    std::vector<int> neighbours;
  };

  int IndexOf(std::string_view name) const;
  // For each junction, the one before it on the shortest way from `source`.
  const std::vector<int>& TreeFrom(int source) const;

  std::map<std::string, int, std::less<>> indexByName_;
  std::vector<Junction> junctions_;
  mutable std::map<int, std::vector<int>> trees_;
};

}  // namespace campus
