/*
 * Treats the gates as one group: shows as many as are unlocked, switches their buffers together
 * and compares their loads. Load means assigned students, not those standing in the queue.
 */
#include "campus/gates/teleports_manager.h"

#include "campus/areas/portal.h"
#include "engine/scene/node.h"

namespace campus {

void TeleportsManager::UpdateBuildingConfig() { buildingConfig->Load(Portal::HasUnlockNum()); }

void TeleportsManager::EnableBuffer() {
  for (const auto& gate : teleportManagers) gate->EnableBuffer();
}

void TeleportsManager::DisableBuffer() {
  for (const auto& gate : teleportManagers) gate->DisableBuffer();
}

float TeleportsManager::GetQueueLength(int index) const {
  return static_cast<float>(teleportManagers.at(index)->assignedStudentsCount());
}

float TeleportsManager::GetAverageQueueLength() const {
  int sum = 0;
  for (const auto& gate : teleportManagers) {
    if (gate->node().ActiveInHierarchy()) sum += gate->assignedStudentsCount();
  }
  // Inactive gates add no students but still count here: 6 students at two active gates out of
  // three give 2.
  return static_cast<float>(sum) / static_cast<float>(teleportManagers.size());
}

TeleportManager* TeleportsManager::GetMinQueueTeleport() const {
  TeleportManager* best = nullptr;
  // Starting from the first portal's limit rules out full gates; the strict comparison gives ties
  // to the earlier gate.
  int fewest = Portal::PortalList().at(0)->GetMaxQueue();
  for (const auto& gate : teleportManagers) {
    if (gate->node().ActiveInHierarchy() && gate->assignedStudentsCount() < fewest) {
      best = gate;
      fewest = gate->assignedStudentsCount();
    }
  }
  return best;
}

}  // namespace campus
