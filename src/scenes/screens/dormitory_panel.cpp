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

constexpr float kTilesTop = kIntroHeight + kBlockGap;
constexpr float kRowsTop = kTilesTop + kTileHeight + kBlockGap;

void BuildFigures(Node& body, EnrollmentPanel& view) {
  Node& figures = AddRow(body, "Figures", At(0, kTilesTop, 510, kTileHeight), kLilac);
  const TextLook look = InkText(28).Left().Colored(kSoftInk);
  view.Bed = AddSpriteText(figures, "Bed", AcrossTop(10, 44, 24), look, "bed", kPlum);
  view.Student = AddSpriteText(figures, "Student", AcrossTop(54, 44, 24), look, "student", kPlum);
  const StatTile occupancy = AddStatTile(body, "Percent", TileBox(kTilesTop, 2, 3));
  view.Percent = occupancy.caption;
  view.PercentValue = occupancy.value;
}

void BuildBedItem(Node& body, EnrollmentPanel& view) {
  const ItemRow row = AddItemRow(body, "Item1", kRowsTop, "ui/icons/bed");
  const ItemBar bar = AddItemBar(row, "Item1ScrollBar", "Item1ScrollBarText", Hue::Blue);
  const HoldButton buy = AddItemButton(row, "Item1UpgradeButton", "UpgradeBed");
  view.Item1Name = row.name;
  view.Item1Desc = row.desc;
  view.Item1Level = AddLevelBadge(row.icon, "Item1Level");
  view.Item1ScrollBar = bar.bar;
  view.Item1ScrollBarText = bar.text;
  view.Item1UpgradeButton = buy.button;
  view.Item1ButtonTitle = buy.title;
  view.Item1ButtonValue = buy.price;
  view.Item1UpgradeMaxImg = buy.topLevel;
  AddBurstEffect(bar.bar.node(), "BedBar", AtCenter(150, 150));
}

void BuildEnrollmentItem(Node& body, EnrollmentPanel& view) {
  const ItemRow row =
      AddItemRow(body, "Item2", kRowsTop + kUpgradeRowHeight + kBlockGap, "ui/icons/horn");
  const ItemBar bar = AddItemBar(row, "Item2ScrollBar", "Item2ScrollBarText", Hue::Gold);
  const HoldButton buy = AddItemButton(row, "Item2UpgradeButton", "UpgradeAD");
  view.Item2Name = row.name;
  view.Item2Desc = row.desc;
  view.Item2Level = AddLevelBadge(row.icon, "Item2Level");
  view.Item2ScrollBar = bar.bar;
  view.Item2ScrollBarText = bar.text;
  view.Item2UpgradeButton = buy.button;
  view.Item2ButtonTitle = buy.title;
  view.Item2ButtonValue = buy.price;
  view.Item2UpgradeMaxImg = buy.topLevel;
  AddBurstEffect(bar.bar.node(), "ADBar", AtCenter(150, 150));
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
  BuildBedItem(window.body, view);
  BuildEnrollmentItem(window.body, view);
}

}  // namespace scenes
