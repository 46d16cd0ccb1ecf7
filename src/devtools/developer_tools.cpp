/*
 * Adds a list of developer entries to the game and a way into each of them and back. Installing
 * changes the settings, registers the scenes and creates a persistent object whose Navigator does
 * the moving. An entry with its own scene is loaded by name; any other is remembered while the
 * campus scene loads and is opened once the canvas reports that it has started.
 */
#include "devtools/developer_tools.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "devtools/older/city_panel.h"
#include "devtools/older/city_panel_controller.h"
#include "devtools/scenes/city_panel_scene.h"
#include "devtools/scenes/test_page.h"
#include "devtools/scenes/test_scenes.h"
#include "engine/scene/scenes.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/startup/game_loader.h"
#include "platform/deployment.h"
#include "platform/device/device.h"
#include "scenes/debug/debug_overlays.h"
#include "scenes/game_scene.h"
#include "scenes/screens/screen_builders.h"
#include "screens/president/president_and_attribute_controller.h"

namespace devtools {
using namespace engine;
using namespace scenes;
using foundation::GameCanvasManager;

namespace {

// Leads from the list to an entry and back. It is kept across scene loads.
class Navigator : public Component, public Singleton<Navigator> {
 public:
  void Open(const Entry& entry) {
    if (entry.place == Entry::Place::OwnScene) return Scenes::Load(entry.name);
    // Set before the load, because OnCampusStarted reads it when the campus is up. Only the
    // address is kept, so the entry must outlive the load.
    awaited_ = &entry;
    Scenes::Load(foundation::kGameSceneName);
  }

  void Awake() override {
    RegisterInstance();
    Scenes::OnLoaded().Add(this, &Navigator::OnSceneLoaded);
    GameCanvasManager::OnGameCanvasStarted().Add(this, &Navigator::OnCampusStarted);
    BackBtn->onClick.Add(this, [] { Scenes::Load(kListSceneName); });
  }

  Handle<Button> BackBtn;

 private:
  void OnSceneLoaded() {
    auto* loader = Scenes::Root().GetInChildren<foundation::GameLoader>();
    // A scene with a loader is still starting the game, so the loader is pointed at the list as
    // its next scene. The back button stays hidden there and on the list itself.
    if (loader) loader->nextSceneName = kListSceneName;
    BackBtn->SetActive(!loader && Scenes::CurrentName() != kListSceneName);
  }

  void OnCampusStarted() {
    // The hub knows neither of these two.
    CityPanelController& cities = *CityPanelController::Instance();
    // The panel belongs to the scene that has just started, so it is set anew each time, before
    // the controller's start handler runs.
    cities.cityPanel = GameCanvasManager::Instance()->View<CityPanel>();
    cities.OnGameSceneStart();
    screens::PresidentAndAttributeController::Instance()->OnGameSceneStart();

    // Taken and cleared in one step, so that a later start of the campus does not open the same
    // entry again.
    const Entry* entry = std::exchange(awaited_, nullptr);
    if (!entry) return;
    // An entry's own `open` takes precedence; without one, a tray page is built on the campus
    // canvas and `fill` puts the content in it.
    if (entry->open) return entry->open();
    Scenes::Root().Get<GameScene>()->Canvas(Layer::Pages).Instantiate([entry](Node& node) {
      node.SetName(entry->name);
      PutInBox(node, Inset());
      TestPage page = TestPage::Tray(node, entry->title);
      entry->fill(page);
    });
  }

  // What to show once the campus scene has started.
  const Entry* awaited_ = nullptr;
};

void BuildToolsObject(Node& node) {
  node.Add<CityPanelController>();
  // Navigator::Awake uses BackBtn, so the button must be assigned before Awake runs.
  node.Add<Navigator>().BackBtn = AddDeveloperButton(
      AddDeveloperLayer(node), "BackBtn", AtTopRight(128, 14, 130, 88), "Tools", Hue::Plum);
}

TestPage AddSheet(Node& root, const char* name, const char* title) {
  return TestPage::Sheet(AddNode(AddLayer(root, Layer::Pages), name), title);
}

void BuildList(Node& root) {
  TestPage page = AddSheet(root, "List", "Developer tools");
  for (const Entry& entry : Entries()) {
    // The capture refers to the element inside Entries(), not to a copy, so that list must stay in
    // place as long as the button can be clicked.
    page.AddAction(entry.name, entry.title).onClick.Add(&page.node(), [&entry] {
      Navigator::Instance()->Open(entry);
    });
  }
}

void RegisterScenes() {
  Scenes::Register(kListSceneName, {BuildList});
  GameScene::Register({BuildPresidentPanel, BuildOlderCityPanel});
  for (const Entry& entry : Entries()) {
    // The other entries open inside the campus scene and need no scene of their own.
    if (entry.place != Entry::Place::OwnScene) continue;
    Scenes::Register(entry.name, {[&entry](Node& root) {
                       TestPage page = AddSheet(root, entry.name, entry.title);
                       entry.fill(page);
                     }});
  }
}

void AdjustSettings() {
  foundation::TextAsset& document = foundation::TextAssetHelper::Instance().msc_data;
  foundation::Json settings = document.Parse();
  settings["user_guide_close"] = true;
  settings["debug_add_money_btn"] = true;
  // The whole document is written back with just these two settings overwritten, so the others
  // keep their values.
  document.replacement = settings.dump();

  // No id is shipped, and on a throwaway backend any will do.
  std::string& developerId = Use<platform::DeploymentSettings>().developer_custom_id;
  // An id that is already configured is kept; only an empty one is filled in.
  if (developerId.empty()) developerId = platform::ThisDevice().DeviceId();
}

}  // namespace

void InstallDeveloperTools() {
  AdjustSettings();
  // Comes before the Tools object, whose Navigator loads these scenes by name.
  RegisterScenes();
  Scenes::Persistent().Instantiate(BuildToolsObject, "Tools");
}

}  // namespace devtools
