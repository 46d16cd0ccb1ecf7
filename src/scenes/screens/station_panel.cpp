/*
 * Builds the station's panel: a window with an intro, three attribute tiles and two upgrade rows
 * below them. The helpers are handed the view's own fields and the builder sets the remaining
 * ones, so the view ends up holding the widgets. The controller is added separately among the
 * scene's controllers, and the view is registered with the hub.
 */
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/sprite_text.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/station/train_panel.h"
#include "screens/station/train_panel_controller.h"

namespace scenes {
using namespace engine;
using screens::TrainPanel;

namespace {

void BuildAttributes(Node& body, TrainPanel& view) {
  // One group of fields for each tile, in tile order: name, value, animation.
  AddAttributes(body, kBelowIntro,
                {{view.Attr1Name, view.Attr1Value, view.Attr1Anim},
                 {view.Attr2Name, view.Attr2Value, view.Attr2Anim},
                 {view.Attr3Name, view.Attr3Value, view.Attr3Anim}});

  // These two lines are in English only and the tiles say the same, so they stay hidden.
  Node& lines = AddNode(body, "Lines");
  // This line has the box of tile 1 and the cabin line that of tile 0, counted from zero out of
  // three. Shown, they would lie right over the tiles.
  view.WaitTime = AddSpriteText(lines, "WaitTime", TileBox(kBelowIntro, 1, 3), InkText(), "clock");
  view.Cabin = AddSpriteText(lines, "Cabin", TileBox(kBelowIntro, 0, 3), InkText(), "cabin");
  lines.SetActive(false);
}

void BuildUpgrades(Node& body, TrainPanel& view) {
  // Both upgrade rows pass the same top, kBelowTiles, and the leading 1 or 2 sets them apart. The
  // returned row is needed for the progress bar, which is added to it next.
  const ItemRow speed =
      AddUpgradeRow(body, kBelowTiles, {1, "ui/icons/clock", "UpgradeTrainCabin", "UpgradeBtn"},
                    {view.Item1Name, view.Item1Desc, view.Item1UpgradeBtn, view.Item1UpgradeCost,
                     view.Item1LevelMaxImg});
  AddProgress(speed, {"Scrollbar", "Percent", Hue::Blue}, view.Item1Level, view.Item1Scrollbar,
              view.Item1Percent);

  const ItemRow cabins =
      AddUpgradeRow(body, kBelowTiles, {2, "ui/icons/cabin", "UpgradeTrainSpeed", "UpgradeBtn"},
                    {view.Item2Name, view.Item2Desc, view.Item2UpgradeBtn, view.Item2UpgradeCost,
                     view.Item2LevelMaxImg});
  AddProgress(cabins, {"Scrollbar", "Percent", Hue::Gold}, view.Item2Level, view.Item2Scrollbar,
              view.Item2Percent);
}

}  // namespace

void BuildStationPanel(GameScene& scene) {
  auto& view = AddPanel<TrainPanel>(scene.Canvas(Layer::Panels), "TrainPanel");
  scene.controllers->Add<screens::TrainPanelController>();
  scene.hub->AddView(view);
  const PanelWindow window = AddWindow(view.node(), 820);
  view.Title = window.title;
  view.CloseBtn = window.close;

  const Intro intro = AddIntro(window.body, "ui/icons/train", kSky);
  view.Name = intro.name;
  view.Desc = intro.desc;
  BuildAttributes(window.body, view);
  BuildUpgrades(window.body, view);
}

}  // namespace scenes
