/*
 * Finds the shortest way between two named junctions. The first request from a source builds a
 * tree of predecessors to all junctions it can reach, and later requests from that source only
 * walk the stored tree. Any change to the network drops the stored trees.
 */
#include "campus/paths/road_network.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>

namespace campus {
namespace {

constexpr int kNoJunction = -1;

}  // namespace

void RoadNetwork::AddJunction(std::string name, engine::Vec2 position) {
  indexByName_[std::move(name)] = static_cast<int>(junctions_.size());
  junctions_.push_back({position});
  // Stored trees have one entry per junction, so they would be too short for the new index.
  trees_.clear();
}

void RoadNetwork::Link(std::string_view a, std::string_view b) {
  const int first = IndexOf(a);
  const int second = IndexOf(b);
  junctions_[first].neighbours.push_back(second);
  junctions_[second].neighbours.push_back(first);
  trees_.clear();
}

std::vector<engine::Vec3> RoadNetwork::ShortestWay(std::string_view from,
                                                   std::string_view to) const {
  const int source = IndexOf(from);
  const std::vector<int>& previous = TreeFrom(source);
  std::vector<engine::Vec3> way;
  const auto pass = [&](int index) {
    way.push_back({junctions_[index].position.x, junctions_[index].position.y});
  };

  int index = IndexOf(to);
  // Walks back from the goal, hence the reversal below. The test comes at the end so that the body
  // runs once when both names are equal; the source added afterwards then makes up the promised
  // two points.
  do {
    if (previous[index] == kNoJunction) {
      throw std::runtime_error(fmt::format("no road leads from {} to {}", from, to));
    }
    pass(index);
    index = previous[index];
  } while (index != source);
  pass(source);
  std::ranges::reverse(way);
  return way;
}

int RoadNetwork::IndexOf(std::string_view name) const {
  const auto found = indexByName_.find(name);
  if (found == indexByName_.end()) {
    throw std::invalid_argument(fmt::format("there is no junction \"{}\"", name));
  }
  return found->second;
}

// Dijkstra's algorithm. The source counts as its own predecessor.
const std::vector<int>& RoadNetwork::TreeFrom(int source) const {
  // Each junction starts without a predecessor, and those that stay so cannot be reached from this
  // source.
  const auto [entry, isNew] = trees_.try_emplace(source, junctions_.size(), kNoJunction);
  std::vector<int>& previous = entry->second;
  if (!isNew) return previous;

  using Candidate = std::pair<float, int>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
  std::vector<float> shortest(junctions_.size(), std::numeric_limits<float>::infinity());
  previous[source] = source;
  frontier.emplace(shortest[source] = 0, source);
  while (!frontier.empty()) {
    const auto [length, index] = frontier.top();
    frontier.pop();
    // The queue cannot lower an entry, so a better length is simply added. A junction queued at 7
    // and later at 5 is handled at 5, and the 7 is skipped here.
    if (length > shortest[index]) continue;
    for (const int next : junctions_[index].neighbours) {
      const float through =
          length + Distance(junctions_[index].position, junctions_[next].position);
      // Also turns away equal lengths, so the first way found is kept and a step back to the
      // predecessor never replaces anything.
      if (through >= shortest[next]) continue;
      previous[next] = index;
      frontier.emplace(shortest[next] = through, next);
    }
  }
  return previous;
}

}  // namespace campus
