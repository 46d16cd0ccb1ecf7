/*
 * Connects the state held in memory to the flush hook; coins in flight also land when the app is
 * left or a scene unloads.
 */
#include "foundation/save/consistent_save.h"

#include "engine/app.h"
#include "engine/scene/scenes.h"
#include "foundation/config/game_config.h"
#include "foundation/ports.h"
#include "foundation/save/storage_manager.h"
#include "foundation/widgets/coin_animation.h"
#include "platform/prefs/key_value_store.h"

namespace foundation {
namespace {

using namespace engine;

void WriteWhatWaitsInMemory() {
  CoinAnimation::LandAll();
  // False, because this already runs inside a flush. The coins land first so that their pay is
  // written too.
  if (StorageManager* storage = StorageManager::Instance()) storage->SaveAllData(false);
  if (GameConfig::has_load_config()) Use<AreasPort>().SaveAllStatusToLocal();
}

}  // namespace

void InstallConsistentSave() {
  platform::Prefs().AddBeforeFlush(WriteWhatWaitsInMemory);
  App::Current().OnLeaving.Add(Process(), &CoinAnimation::LandAll);
  Scenes::OnUnloading().Add(Process(), &CoinAnimation::LandAll);
}

}  // namespace foundation
