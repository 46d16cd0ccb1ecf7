// The graph that every figure walks on: vertices are points of the scene, edges are ready lines
// from one to another.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace campus {

class PathVertex : public engine::Component {
 public:
  enum class VertexType { FinalVertex, MiddleVertex, QueueVertex, SettlementVertex };
  enum class GroupType {
    Undefined,
    Global,
    MainSchool,
    Dormitory,
    Classroom1,
    Classroom2,
    Classroom3,
    Classroom4,
    Classroom5,
    Classroom6,
    Classroom7,
    Classroom8,
    Classroom9,
    Classroom10,
    Classroom11,
    TrainArea,
    Domi2Main,
    Teleports,
    OutsideSchool,
  };

  explicit PathVertex(std::string junctionName = {}) : junction(std::move(junctionName)) {}

  engine::Vec2 Position() const;

  // The junction of the road network on which it stands.
  std::string junction;
  VertexType vertexType = VertexType::FinalVertex;
};

using VertexHandle = engine::Handle<PathVertex>;
using Vertices = std::vector<VertexHandle>;

struct PathEdge {
  VertexHandle begin;
  VertexHandle end;
  // From begin to end. A point's z is the drawing order that a walker takes there; below -2 it also
  // means that the point is reached exactly instead of with a little scatter.
  std::vector<engine::Vec3> path;
  PathVertex::GroupType groupType = PathVertex::GroupType::Undefined;
};

// Vertices come and go with the parts of the buildings that carry them.
bool IsActive(const PathVertex* vertex);
std::string NameOf(const PathVertex* vertex);
std::string NameOf(PathVertex::GroupType group);

}  // namespace campus
