/*
 * Indexes the prepared edges by begin and end vertex in Awake, then answers lookups and random
 * draws from that index. The index holds pointers into shortesPathes, so the list must be complete
 * before Awake runs.
 */
#include "campus/paths/path_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/state.h"
#include "engine/scene/scenes.h"

namespace campus {

using namespace engine;

Handle<PathManager> PathManager::Instance() {
  auto& instance = State<Handle<PathManager>>();
  // The handle is looked up by node name while it is empty, so a failed search is repeated on the
  // next call.
  if (!instance) {
    if (const Node* node = Scenes::Find("PathManager")) instance = node->Get<PathManager>();
  }
  return instance;
}

const PathEdge& PathManager::GetPath(const PathVertex* begin, const PathVertex* end) const {
  if (const auto from = dicPath_.find(begin); from != dicPath_.end()) {
    if (const auto edge = from->second.find(end); edge != from->second.end()) return *edge->second;
  }
  const std::string message = fmt::format("error! begin={0},end={1}", NameOf(begin), NameOf(end));
  // Logged as well as thrown, so the pair of junctions is on record even if a caller catches the
  // exception.
  Log::Write(LogLevel::Error, message);
  throw std::out_of_range(message);
}

bool PathManager::HasEdgesOfGroup(PathVertex::GroupType group) const {
  return group == PathVertex::GroupType::OutsideSchool && !outsideEdges_.empty();
}

const PathEdge& PathManager::GetRandomPathEdgeByGroup(PathVertex::GroupType group) const {
  if (!HasEdgesOfGroup(group)) {
    throw std::out_of_range("Cannot Get " + NameOf(group) + " type PathEdge");
  }
  return *Random::Pick(outsideEdges_);
}

const PathEdge& PathManager::GetRandomEdge() const {
  return shortesPathes.at(Random::Range(0, static_cast<int>(shortesPathes.size())));
}

void PathManager::Awake() {
  for (const PathEdge& edge : shortesPathes) {
    dicPath_[edge.begin][edge.end] = &edge;
    // An edge whose place in dicPath_ is later taken by a duplicate stays in this list and can
    // still be drawn.
    if (edge.groupType == PathVertex::GroupType::OutsideSchool) outsideEdges_.push_back(&edge);
  }
}

}  // namespace campus
