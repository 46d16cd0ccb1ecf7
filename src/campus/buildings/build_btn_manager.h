// The land on which classrooms are built: which sites show, and which trees still stand there.
#pragma once

#include "campus/buildings/building_config.h"
#include "engine/core/state.h"

namespace campus {

class BuildBtnManager : public engine::Component, public engine::Singleton<BuildBtnManager> {
 public:
  // What the city offers, or what is built if that is more.
  static int GetShowLessonNum();

  void Set();

  void Awake() override { RegisterInstance(); }
  void Start() override { Set(); }

  // Its AllObjectList holds the sites in order, from the second classroom's on.
  engine::Handle<BuildingConfig> config;
};

class BuildBtnTreesManager : public engine::Component,
                             public engine::Singleton<BuildBtnTreesManager> {
 public:
  void Set();

  void Awake() override { RegisterInstance(); }
  void Start() override { Set(); }

  // Has the levels 3, 5, 7, 9 and 11: the number of sites cleared.
  engine::Handle<BuildingConfig> config;
};

}  // namespace campus
