// The overlay between two cities.
#include "campus/cities/loading_inner.h"
#include "campus/cities/loading_scene_panel_controller.h"
#include "scenes/cities/cities_scene.h"
#include "scenes/cities/city_cards.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
using namespace engine;

namespace {

// Below the middle, as it is negative. The rays, the twinkles and the island share it so that they
// stay centred on each other.
constexpr float kIslandRise = -140;
constexpr float kWheelDegreesPerStep = -5;

}  // namespace

// Children are added from back to front: the black, the ornaments, the island and then the two
// texts. The island and the texts must follow the ornaments, whose night picture fills the whole
// panel.
void BuildCityTransition(GameScene& scene) {
  auto& overlay = AddPanel<campus::LoadingScenePanelController>(scene.Canvas(Layer::Fades),
                                                                "LoadingScenePanel");
  Node& panel = overlay.node();
  overlay.canvas = panel.Get<Canvas>();
  overlay.islandSprites = CityPictures();
  overlay.blackBack = AddImage(panel, "blackBack", Inset(), {}, kBlack);

  Node& ornaments = AddNode(panel, "Ornaments");
  // One group over the night, rays, twinkles and wheel lets them fade together, while the island
  // and the texts, which hang on the panel itself, keep their own alpha.
  overlay.ornaments = ornaments.Add<CanvasGroup>();
  AddImage(ornaments, "Night", Inset(), {}, kInk);
  AddRays(ornaments, "Rays", AtCenter(1000, 1000, 0, kIslandRise), kLightPlum);
  AddTwinkles(ornaments, "Twinkles", AtCenter(860, 900, 0, kIslandRise));
  Image& wheel = AddIcon(ornaments, "Wheel", AtCenter(100, 100, 0, 560), "cities/map/wheel");
  wheel.material = Material::Make();
  wheel.node().Add<campus::Loading_inner>().rotationSpeed = kWheelDegreesPerStep;

  overlay.islandImage = AddIcon(panel, "islandImage", AtCenter(690, 588, 0, kIslandRise));
  overlay.descText =
      AddLabel(panel, "descText", AtCenter(840, 140, 0, 270), TitleText(52).Wrapped());
  // Stands right on top of the description: that one reaches from 200 to 340 above the middle,
  // this one from 340 to 440.
  overlay.rateText = AddLabel(panel, "rateText", AtCenter(600, 100, 0, 390), OutlinedText(64));
}

}  // namespace scenes
