/*
 * Builds the dormitory window: an intro, a line with the bed and student figures beside a
 * percentage tile, and two upgrade rows that each have a level and a bar. BuildDormitoryPanel
 * registers the controller and the view, makes the window and passes its body to the helpers,
 * which store the widgets in the view's fields.
 */
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/sprite_text.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/dormitory/enrollment_panel.h"
#include "screens/dormitory/enrollment_panel_controller.h"

namespace scenes {
using namespace engine;
using screens::EnrollmentPanel;

namespace {

void BuildFigures(Node& body, EnrollmentPanel& view) {
  // Takes the room of the first two of three tiles, and Percent gets the third, index 2. Its two
  // lines run from 10 to 54 and from 54 to 98 within a height of 108.
  Node& figures = AddRow(body, "Figures", At(0, kBelowIntro, 510, kTileHeight), kLilac);
  const TextLook look = InkText(28).Left().Colored(kSoftInk);
  view.Bed = AddSpriteText(figures, "Bed", AcrossTop(10, 44, 24), look, "bed", kPlum);
  view.Student = AddSpriteText(figures, "Student", AcrossTop(54, 44, 24), look, "student", kPlum);
  const StatTile occupancy = AddStatTile(body, "Percent", TileBox(kBelowIntro, 2, 3));
  view.Percent = occupancy.caption;
  view.PercentValue = occupancy.value;
}

void BuildUpgrades(Node& body, EnrollmentPanel& view) {
  // Both rows pass the same top, 208 + 108 + 18 = 334, and their numbers place them under one
  // another.
  const ItemRow beds =
      AddUpgradeRow(body, kBelowTiles, {1, "ui/icons/bed", "UpgradeBed"},
                    {view.Item1Name, view.Item1Desc, view.Item1UpgradeButton, view.Item1ButtonValue,
                     view.Item1UpgradeMaxImg, &view.Item1ButtonTitle});
  AddProgress(beds, {"ScrollBar", "ScrollBarText", Hue::Blue, "BedBar"}, view.Item1Level,
              view.Item1ScrollBar, view.Item1ScrollBarText);

  const ItemRow enrollment =
      AddUpgradeRow(body, kBelowTiles, {2, "ui/icons/horn", "UpgradeAD"},
                    {view.Item2Name, view.Item2Desc, view.Item2UpgradeButton, view.Item2ButtonValue,
                     view.Item2UpgradeMaxImg, &view.Item2ButtonTitle});
  AddProgress(enrollment, {"ScrollBar", "ScrollBarText", Hue::Gold, "ADBar"}, view.Item2Level,
              view.Item2ScrollBar, view.Item2ScrollBarText);
}

}  // namespace

void BuildDormitoryPanel(GameScene& scene) {
  auto& view = AddPanel<EnrollmentPanel>(scene.Canvas(Layer::Panels), "EnrollmentPanel");
  scene.controllers->Add<screens::EnrollmentPanelController>();
  scene.hub->AddView(view);
  const PanelWindow window =
      AddWindow(view.node(), 820, {.titleName = "PanelTitle", .closeName = "ClostBtn"});
  view.PanelTitle = window.title;
  view.ClostBtn = window.close;

  const Intro intro = AddIntro(window.body, "ui/icons/moon", kPlum);
  view.Name = intro.name;
  view.Desc = intro.desc;
  BuildFigures(window.body, view);
  BuildUpgrades(window.body, view);
}

}  // namespace scenes
