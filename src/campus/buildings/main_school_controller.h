// The main building, which students pass on their way to class and home. It has a level for each
// classroom built.
#pragma once

#include "campus/buildings/building_config.h"
#include "campus/paths/base_path_controller.h"
#include "engine/core/state.h"

namespace campus {

class MainSchoolController : public BasePathController,
                             public engine::Singleton<MainSchoolController> {
 public:
  void UpdateWall();

  void Awake() override { RegisterInstance(); }
  void Start() override { UpdateWall(); }

  engine::Handle<BuildingConfig> buildingConfig;
};

}  // namespace campus
