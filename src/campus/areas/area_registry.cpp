#include "campus/areas/area_registry.h"

#include <utility>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "engine/core/state.h"
#include "foundation/config/game_config.h"

namespace campus {

namespace {

template <class Area, class... Args>
Area* AddArea(AreaRegistry& registry, Args... args) {
  auto area = std::make_unique<Area>(args...);
  Area* added = area.get();
  registry.all.push_back(std::move(area));
  return added;
}

}  // namespace

void CreateAreas() {
  // Registered only once all are there, so that a faulty record leaves nothing half made to save.
  AreaRegistry made;
  for (int index = 0; index < kClassroomCount; ++index) {
    made.classrooms.push_back(AddArea<ShopBase>(made, index));
  }
  for (int number = 1; number <= kGateCount; ++number) {
    made.gates.push_back(AddArea<Portal>(made, number));
  }
  made.dormitory = AddArea<Parking>(made);
  made.station = AddArea<Train>(made);
  made.classrooms.front()->Unlock(true);
  made.gates.front()->Unlock(true);

  engine::State<AreaRegistry>() = std::move(made);
  AreaBase::LoadAllStatusFromLocal();
}

const AreaRegistry& LoadedAreas() {
  foundation::GameConfig::init();
  return engine::State<AreaRegistry>();
}

}  // namespace campus
