/*
 * Builds the campus's areas from the game data, checks each one's record and publishes them as one
 * registry. CreateAreas fills a local registry through AddArea, then moves it into shared state
 * and loads the saved levels. The `all` list owns the areas; the typed pointers beside it only
 * borrow them.
 */
#include "campus/areas/area_registry.h"

#include <array>
#include <span>
#include <utility>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "engine/core/state.h"
#include "foundation/config/game_config.h"

namespace campus {

namespace {

using Members = std::span<const char* const>;

// What each kind of area reads of its record. Left out or misspelt, a price would read as nothing.
constexpr std::array kClassroomMembers{
    "build_cost",       "base_cost",    "grow_cost",   "grow_production", "start_speed",
    "start_sell_price", "max_level",    "max_queue",   "bonus_level",     "bonus_parameter",
    "employee_price",   "salary_price", "salary_bonus"};
constexpr std::array kGateMembers{"build_cost",      "base_cost",        "grow_cost",
                                  "grow_production", "start_sell_price", "max_level",
                                  "max_queue",       "bonus_level",      "bonus_parameter"};
constexpr std::array kDormitoryMembers{"base_cost",        "grow_cost", "grow_production",
                                       "start_sell_price", "max_level", "employee_price"};
constexpr std::array kStationMembers{"start_speed", "start_sell_price", "employee_price",
                                     "salary_price"};

// The area is made before its record is checked because its own ID is the key to that record. It
// joins the registry only after the check.
template <class Area, class... Args>
Area* AddArea(AreaRegistry& registry, Members needed, Args... args) {
  auto area = std::make_unique<Area>(args...);
  const auto record = foundation::GameConfig::GameData()["generators"][area->GetID()];
  for (const char* member : needed) {
    if (!record.Has(member)) record[member].Fail("must have a value");
  }
  // Taken before the move, which leaves `area` null. The object itself stays in place, so the
  // pointer remains good while `all` grows.
  Area* added = area.get();
  registry.all.push_back(std::move(area));
  return added;
}

}  // namespace

void CreateAreas() {
  // Registered only once all are there, so that a faulty record leaves nothing half made to save.
  AreaRegistry made;
  // Classrooms are numbered from 0, gates from 1.
  for (int index = 0; index < kClassroomCount; ++index) {
    made.classrooms.push_back(AddArea<ShopBase>(made, kClassroomMembers, index));
  }
  for (int number = 1; number <= kGateCount; ++number) {
    made.gates.push_back(AddArea<Portal>(made, kGateMembers, number));
  }
  made.dormitory = AddArea<Parking>(made, kDormitoryMembers);
  made.station = AddArea<Train>(made, kStationMembers);
  made.classrooms.front()->Unlock(true);
  made.gates.front()->Unlock(true);

  // Moving the registry moves only pointers, so the areas keep their addresses. Loading must come
  // after this, as it walks the registry in State; it also replaces each status and opens the
  // first classroom and gate again.
  engine::State<AreaRegistry>() = std::move(made);
  AreaBase::LoadAllStatusFromLocal();
}

const AreaRegistry& LoadedAreas() {
  foundation::GameConfig::init();
  return engine::State<AreaRegistry>();
}

}  // namespace campus
