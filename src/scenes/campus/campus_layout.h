// Where things stand in the campus and how the roads join them, from data/campus-layout.json.
// Positions are world units; those inside a plan count from the door of the room built to it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace foundation {
class ConfigValue;
}

namespace scenes {

// Every place that a walker heads for is a junction, so that a way to it can be derived.
struct RoadPlan {
  engine::Vec2 Junction(std::string_view name) const;

  std::map<std::string, engine::Vec2, std::less<>> junctions;
  // Each is a chain of junctions that can be walked both ways.
  std::vector<std::vector<std::string>> links;
};

// The inside of a classroom or a dormitory block.
struct RoomPlan {
  // A junction to walk to and the thing that belongs to it: a teacher, a bed.
  struct Post {
    std::string point;
    engine::Vec2 at;
  };
  struct Seat {
    std::string point;
    // The bonus step that brings its desk.
    int step = 1;
  };

  RoadPlan roads;
  // The junctions that are linked to the road outside.
  std::vector<std::string> doors;
  std::vector<std::string> strolls;
  std::vector<Seat> seats;
  std::vector<Post> teachers;
  std::vector<Post> beds;
};

struct RoomSite {
  // Names the sheet that a classroom's furniture comes from.
  std::string subject;
  engine::Color color;
  engine::Vec2 at;
  // The junction in front of its door.
  std::string road;
};

class CampusLayout {
 public:
  CampusLayout();
  static const CampusLayout& Instance();
  // A spot of the "places" table, such as "giftPile".
  static engine::Vec2 Place(std::string_view name);

  float minX = 0;
  float maxX = 0;
  RoadPlan roads;
  std::vector<std::vector<std::string>> pedestrianWalks;
  engine::Vec2 queueSpacing;
  std::vector<engine::Vec2> shops;
  std::vector<engine::Vec2> gates;
  std::vector<RoomSite> dormitoryBlocks;
  RoomPlan blockPlan;
  std::vector<RoomSite> classrooms;
  RoomPlan classroomPlan;

 private:
  std::map<std::string, engine::Vec2, std::less<>> places_;
};

// Read [x, y], a list of those, and "#rrggbb".
engine::Vec2 ReadPoint(const foundation::ConfigValue& value);
std::vector<engine::Vec2> ReadPoints(const foundation::ConfigValue& list);
engine::Color ReadColor(const foundation::ConfigValue& value);

}  // namespace scenes
