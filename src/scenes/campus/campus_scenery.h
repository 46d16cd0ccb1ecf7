// What the campus is dressed with, from data/campus-scenery.json: the themes' colours, the coast
// and named groups of props. A group is a whole district or one building with all its stages.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "scenes/campus/motions.h"

namespace scenes {

// The levels of its building at which a part shows, both included.
struct LevelRange {
  bool Contains(int level) const { return from <= level && level <= until; }

  int from = 1;
  int until = std::numeric_limits<int>::max();
};

struct Prop {
  // Below "world/". "{theme}" stands for the city's theme and "{room}" for the classroom's subject.
  // A sprite of the same name ending in "_top" is laid over it in its own colours.
  std::string sprite;
  // A copy stands at each point, or one covers the area.
  std::vector<engine::Vec2> at;
  std::optional<engine::Rect> area;
  bool tiled = false;
  // Set for a prop that hides the ground under it, except along a rim of this width.
  std::optional<float> opaqueWithin;
  // Each copy has a twin across the group's middle.
  bool mirror = false;
  bool flip = false;
  float scale = 1;
  int layer = 0;
  // The height it sorts by, when that is not where it is.
  std::optional<float> sortAt;
  // Names of colours: "room", one of the theme's or a common one. `roof` adds the sprite of the
  // same name ending in "_roof".
  std::string tint;
  std::string roof;
  Motion motion = Motion::None;
  LevelRange levels;
};

struct Theme {
  engine::Color ColorOf(std::string_view colorName) const;

  std::string name;
  // The sprite of what the wind carries.
  std::string drift;
  std::map<std::string, engine::Color, std::less<>> colors;
};

class CampusScenery {
 public:
  // The edges of the level ground; the beaches lie outside them.
  struct Coast {
    float west = 0;
    float east = 0;
    float south = 0;
    // One for each level of the scenery.
    std::vector<float> north;
  };

  CampusScenery();
  static const CampusScenery& Instance();

  const std::vector<Prop>& Group(std::string_view name) const;

  std::vector<Theme> themes;
  Coast coast;

 private:
  std::map<std::string, std::vector<Prop>, std::less<>> groups_;
};

}  // namespace scenes
