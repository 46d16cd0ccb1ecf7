// Loads the storage controllers and writes them back when the game is left. It is kept across
// scene loads and wakes before the store is built.
#pragma once

#include <vector>

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace foundation {

class StorageControllerBase;

class StorageManager : public engine::Component, public engine::Singleton<StorageManager> {
 public:
  // Loads the controller's saved object. The controller stays its maker's.
  void RegisterStorageController(StorageControllerBase& controller);
  // Writes every controller; with `isSave` it flushes too.
  void SaveAllData(bool isSave);
  // After a cloud download: what the controllers held in memory is dropped.
  void ReloadStorage();

  void Awake() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { SaveAllData(true); }

 private:
  std::vector<engine::Handle<StorageControllerBase>> storageControllers_;
};

}  // namespace foundation
