// The square of the gates, where students turn for home after their last class. It shows as many
// gates as are built.
#pragma once

#include <vector>

#include "campus/buildings/building_config.h"
#include "campus/gates/teleport_manager.h"
#include "campus/paths/base_path_controller.h"
#include "engine/core/state.h"

namespace campus {

class TeleportsManager : public BasePathController, public engine::Singleton<TeleportsManager> {
 public:
  void UpdateBuildingConfig();
  void EnableBuffer();
  void DisableBuffer();

  float GetQueueLength(int index) const;
  // Over all gates, built or not.
  float GetAverageQueueLength() const;
  // Null when every built gate's queue is at its limit.
  TeleportManager* GetMinQueueTeleport() const;

  void Awake() override { RegisterInstance(); }
  void Start() override { UpdateBuildingConfig(); }

  // From a gate down to the head of its queue, and between two places in it.
  float FinalToQueueDis = 1;
  float QueueIntervalDis = 0.2f;
  std::vector<engine::Handle<TeleportManager>> teleportManagers;
  engine::Handle<BuildingConfig> buildingConfig;
};

}  // namespace campus
