// Makes and keeps the campus's areas. The rest of the game reaches them through their classes.
#pragma once

#include <memory>
#include <vector>

namespace campus {

class AreaBase;
class Parking;
class Portal;
class ShopBase;
class Train;

inline constexpr int kClassroomCount = 11;
inline constexpr int kGateCount = 8;

struct AreaRegistry {
  std::vector<std::unique_ptr<AreaBase>> all;
  std::vector<ShopBase*> classrooms;
  std::vector<Portal*> gates;
  Parking* dormitory = nullptr;
  Train* station = nullptr;
};

// The last step of loading the configuration: makes every area, opens the first classroom and the
// first gate, and loads the saved levels.
void CreateAreas();

// The registry, after loading the configuration if nobody has yet.
const AreaRegistry& LoadedAreas();

}  // namespace campus
