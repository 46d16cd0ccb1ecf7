#include "scenes/game_scene.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/scene/scenes.h"
#include "engine/world/camera.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/camera/city_outside_manager.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/startup/game_loader.h"
#include "scenes/campus/campus_scene.h"
#include "scenes/cities/cities_scene.h"
#include "scenes/common/fly_ins.h"
#include "scenes/common/general_popup.h"
#include "scenes/common/lesson_icons.h"
#include "scenes/common/masks.h"
#include "scenes/common/snowfall.h"
#include "scenes/kit/theme.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/screens/screen_builders.h"
#include "scenes/services/service_panels.h"
#include "scenes/store/store_builders.h"

namespace scenes {
namespace {

using namespace engine;

// Enough frames for the loader's bar to be seen filling, and no more.
constexpr std::size_t kBuildersPerFrame = 4;

// On the same layer, later ones draw over earlier ones.
constexpr GameScene::Builder kBuilders[] = {
    // What every feature leans on.
    BuildMasks,
    BuildFlyIns,
    BuildLessonIcons,
    BuildSnowfall,

    // The campus.
    BuildCampus,

    // The main screen and the panels of the areas.
    BuildMainScreen,
    BuildClassroomPanel,
    BuildDormitoryPanel,
    BuildStationPanel,
    BuildGatePanel,
    BuildStatsPanel,

    // Cities and research.
    BuildCityMap,
    BuildVoyage,
    BuildCityTransition,
    BuildResearchPanel,

    // The store and the cards.
    BuildStoreSprites,
    BuildStorePanel,
    BuildCardCollection,
    BuildPackagePanels,
    BuildPiggyBankPanels,
    BuildPiggyBankFlights,
    BuildPurchaseResults,
    BuildCardShow,

    // Ads, quests and other rewards.
    BuildGiftPile,
    BuildVisitor,
    BuildBoostOffers,
    BuildQuestPanels,
    BuildMultiplierPanel,
    BuildCheckInPanel,
    BuildWishPanel,
    BuildOfflinePanel,
    BuildCompensationPanel,
    BuildNoAdDialog,

    // Settings, friends and the tutorial.
    BuildSettingsScreen,
    BuildOlderSettingsPanel,
    BuildServicePanels,
    BuildTutorialLayer,

    // The back key opens it over any window that is not modal.
    BuildExitDialog,
    // Last, so that a forced update covers every other dialog.
    BuildGeneralPopup,
};

// In world units: a classroom with its towers, between the main screen's side buttons.
constexpr float kOpeningViewWidth = 12.8f;

foundation::CameraController& AddCamera(Node& root) {
  Node& rig = root.AddChild("MainCamera");
  auto& controller = rig.Add<foundation::CameraController>();
  controller.mainCamera = rig.Add<Camera>();
  controller.mainCamera->background = kSky;
  const Vec2 screen = ScreenSize();
  controller.curSize = std::clamp(kOpeningViewWidth / 2 * screen.y / screen.x, controller.curSize,
                                  controller.maxDampSize);
  controller.mainCamera->orthographicSize = controller.curSize;
  // Ten notches cover the whole range, each eased over a few frames.
  controller.mouseScaleSpeed = 1;
  controller.wheelLerpSpeed = 0.3f;
  controller.scaleSpeed = 0.012f;
  rig.Add<foundation::CityOutsideManager>();
  return controller;
}

}  // namespace

void GameScene::Register(const std::vector<Builder>& extras) {
  std::vector<Template> steps = {BuildFrame};
  std::vector<Builder> builders(std::begin(kBuilders), std::end(kBuilders));
  builders.insert(builders.end(), extras.begin(), extras.end());
  for (std::size_t first = 0; first < builders.size(); first += kBuildersPerFrame) {
    steps.emplace_back([builders, first](Node& root) {
      const std::size_t end = std::min(first + kBuildersPerFrame, builders.size());
      for (std::size_t i = first; i < end; ++i) builders[i](*root.Get<GameScene>());
    });
  }
  Scenes::Register(foundation::kGameSceneName, std::move(steps));
}

Node& GameScene::Canvas(Layer layer) const { return *layers_.at(static_cast<int>(layer)); }

void GameScene::BuildFrame(Node& root) {
  auto& scene = root.Add<GameScene>();
  scene.camera = AddCamera(root);
  scene.controllers = root.AddChild("GameController");
  scene.hub = scene.controllers->Add<foundation::GameCanvasManager>();
  scene.guide = scene.controllers->Add<foundation::NewGuideHelper>();
  scene.world = root.AddChild("World");
  for (int layer = 0; layer < kLayerCount; ++layer) {
    scene.layers_[layer] = AddLayer(root, static_cast<Layer>(layer));
  }
}

}  // namespace scenes
