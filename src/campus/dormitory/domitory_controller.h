// The dormitory building. It shows a block for every six beds, five at most, and hands out the beds
// in them; students for whom none is left sleep underground.
#pragma once

#include <vector>

#include "campus/buildings/building_config.h"
#include "campus/dormitory/bed_controller.h"
#include "campus/paths/base_path_controller.h"
#include "engine/core/state.h"

namespace foundation {
class ClickAreaManager;
}

namespace campus {

class DomitoryController : public BasePathController, public engine::Singleton<DomitoryController> {
 public:
  // Gives the student the first free bed, if there is one, and answers where it sleeps.
  PathVertex* getBedPoint(Student& student);
  BedController* getUnassignedBed() const;

  // After beds were bought. The second leaves the building itself to the caller.
  void UpdateRooms();
  void UpdateRoomsWithoutBuildingConfig();
  void OnClick();

  void Awake() override { RegisterInstance(); }
  void Start() override;

  engine::Handle<BuildingConfig> buildingConfig;
  std::vector<engine::Handle<foundation::ClickAreaManager>> clickAreaManagers;
  // While it is inactive, students without a bed go home by the street instead.
  VertexHandle undergroundPoint;
  std::vector<engine::Handle<BedController>> beds;
};

}  // namespace campus
