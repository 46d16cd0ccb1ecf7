/*
 * Gives vertices their position and active state from the node that carries them, and turns
 * vertices and groups into names for messages. The vertex helpers accept null.
 */
#include "campus/paths/path_vertex.h"

#include <array>

#include "engine/scene/node.h"

namespace campus {

engine::Vec2 PathVertex::Position() const { return node().Position(); }

bool IsActive(const PathVertex* vertex) { return vertex && vertex->node().ActiveInHierarchy(); }

std::string NameOf(const PathVertex* vertex) { return vertex ? vertex->junction : ""; }

std::string NameOf(PathVertex::GroupType group) {
  // The enum value is the index, so both lists must keep the same order: Classroom1 is 4 and finds
  // the fifth name.
  static constexpr std::array kNames{"Undefined",  "Global",      "MainSchool",   "Dormitory",
                                     "Classroom1", "Classroom2",  "Classroom3",   "Classroom4",
                                     "Classroom5", "Classroom6",  "Classroom7",   "Classroom8",
                                     "Classroom9", "Classroom10", "Classroom11",  "TrainArea",
                                     "Domi2Main",  "Teleports",   "OutsideSchool"};
  return kNames.at(static_cast<std::size_t>(group));
}

}  // namespace campus
