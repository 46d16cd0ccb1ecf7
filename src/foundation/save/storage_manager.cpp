/*
 * Moves the controllers' JSON between memory and the saved values. Registering loads one
 * controller, SaveAllData writes them all through UserSaveManager, and ReloadStorage reads them
 * all again.
 */
#include "foundation/save/storage_manager.h"

#include "foundation/ports.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/storage_controller_base.h"
#include "foundation/save/user_save_manager.h"
#include "platform/prefs/key_value_store.h"

namespace foundation {

void StorageManager::Awake() {
  RegisterInstance();
  engine::Use<StorePort>().RegisterStorage(*this);
}

void StorageManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveAllData(true);
}

void StorageManager::RegisterStorageController(StorageControllerBase& controller) {
  controller.LoadStorageDataDict(ReadSavedObject(controller.storageKey));
  storageControllers_.emplace_back(controller);
}

void StorageManager::SaveAllData(bool isSave) {
  for (const auto& controller : storageControllers_) {
    UserSaveManager::SetString(controller->storageKey, controller->ExportJsonStr());
  }
  // With the hook of InstallConsistentSave in place, the flush calls SaveAllData again with false,
  // which ends the recursion.
  if (isSave) platform::Prefs().Flush();
}

void StorageManager::ReloadStorage() {
  for (const auto& controller : storageControllers_) {
    controller->LoadStorageDataDict(ReadSavedObject(controller->storageKey));
  }
}

}  // namespace foundation
