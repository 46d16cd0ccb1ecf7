/*
 * Gathers what an App needs before its first frame: platform services, dialogs, the save, the
 * ports and the two scenes. AssembleGame only registers the scenes; StartGame asks for the loader
 * by the name given there, so it has to come second.
 */
#include "app/game.h"

#include <memory>
#include <stdexcept>

#include "app/panel_roster.h"
#include "app/startup_objects.h"
#include "app/wiring/wiring.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_value.h"
#include "foundation/config/text_asset.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/consistent_save.h"
#include "foundation/startup/game_loader.h"
#include "platform/desktop_services.h"
#include "scenes/game_scene.h"
#include "scenes/loader_scene.h"
#include "scenes/rewards/ad_clip.h"
#include "scenes/services/kit_dialogs.h"

namespace app {
namespace {

using namespace engine;

constexpr char kLoaderSceneName[] = "Loader";

platform::DeploymentSettings ReadDeployment() {
  const foundation::TextAsset document{"deployment.json"};
  const std::string text = document.Text();
  // Text() stays outside the try, so only a parse error is turned into a ConfigError that names
  // the document.
  try {
    return platform::DeploymentSettings::Parse(text);
  } catch (const std::runtime_error& error) {
    throw foundation::ConfigError(document.file, error.what());
  }
}

// Runs when the loader scene is built, so each load gets fresh templates.
void BuildLoader(Node& root) {
  foundation::GameLoader& loader = scenes::BuildLoaderScene(root);
  loader.LoginObjectTemplate = LoginObject();
  loader.StartupTemplates = StartupObjects();
}

}  // namespace

void AssembleGame(App& app, const std::filesystem::path& playerFolder,
                  std::optional<platform::DeviceFacts> virtualDevice) {
  platform::InstallDesktopServices(app, {playerFolder, ReadDeployment(), std::move(virtualDevice)});
  scenes::InstallDialogs();
  scenes::InstallAdScreen();
  // A canvas that starts while IsGameStarted already answers true, as after a scene reload,
  // reports nothing again.
  foundation::GameCanvasManager::OnGameCanvasStarted().Add(Process(), [] {
    if (!foundation::GameCanvasManager::IsGameStarted()) platform::ReportSaveTrouble();
  });
  foundation::InstallConsistentSave();
  Provide<foundation::PanelRosterPort>(std::make_unique<PanelRoster>());
  WirePorts();
  Scenes::Register(kLoaderSceneName, {BuildLoader});
  scenes::GameScene::Register();
}

void StartGame() { Scenes::Load(kLoaderSceneName); }

}  // namespace app
