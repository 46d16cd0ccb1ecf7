#include <fmt/core.h>

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/station/train_panel.h"
#include "screens/station/train_panel_controller.h"

namespace scenes {
using namespace engine;
using screens::TrainPanel;

namespace {

constexpr float kTilesTop = kIntroHeight + kBlockGap;
constexpr float kRowsTop = kTilesTop + kTileHeight + kBlockGap;

void BuildAttributes(Node& body, TrainPanel& view) {
  int count = 0;
  const auto addTile = [&](auto& caption, auto& value, auto& flash) {
    const Box box = TileBox(kTilesTop, count++, 3);
    const StatTile tile = AddStatTile(body, fmt::format("Attr{}", count), box);
    caption = tile.caption;
    value = tile.value;
    flash = AddUpgradeFlash(tile.value.node(), fmt::format("Attr{}Anim", count));
  };
  addTile(view.Attr1Name, view.Attr1Value, view.Attr1Anim);
  addTile(view.Attr2Name, view.Attr2Value, view.Attr2Anim);
  addTile(view.Attr3Name, view.Attr3Value, view.Attr3Anim);

  // These two lines are in English only and the tiles say the same, so they stay hidden.
  Node& lines = AddNode(body, "Lines");
  view.WaitTime = AddSpriteText(lines, "WaitTime", TileBox(kTilesTop, 1, 3), InkText(), "clock");
  view.Cabin = AddSpriteText(lines, "Cabin", TileBox(kTilesTop, 0, 3), InkText(), "cabin");
  lines.SetActive(false);
}

void BuildSpeedItem(Node& body, TrainPanel& view) {
  const ItemRow row = AddItemRow(body, "Item1", kRowsTop, "ui/icons/clock");
  const ItemBar bar = AddItemBar(row, "Item1Scrollbar", "Item1Percent", Hue::Blue);
  const HoldButton buy = AddItemButton(row, "Item1UpgradeBtn", "UpgradeTrainCabin");
  view.Item1Name = row.name;
  view.Item1Desc = row.desc;
  view.Item1Level = AddLevelBadge(row.icon, "Item1Level");
  view.Item1Scrollbar = bar.bar;
  view.Item1Percent = bar.text;
  view.Item1UpgradeBtn = buy.button;
  view.Item1UpgradeCost = buy.price;
  view.Item1LevelMaxImg = buy.topLevel;
}

void BuildCabinItem(Node& body, TrainPanel& view) {
  const ItemRow row =
      AddItemRow(body, "Item2", kRowsTop + kUpgradeRowHeight + kBlockGap, "ui/icons/cabin");
  const ItemBar bar = AddItemBar(row, "Item2Scrollbar", "Item2Percent", Hue::Gold);
  const HoldButton buy = AddItemButton(row, "Item2UpgradeBtn", "UpgradeTrainSpeed");
  view.Item2Name = row.name;
  view.Item2Desc = row.desc;
  view.Item2Level = AddLevelBadge(row.icon, "Item2Level");
  view.Item2Scrollbar = bar.bar;
  view.Item2Percent = bar.text;
  view.Item2UpgradeBtn = buy.button;
  view.Item2UpgradeCost = buy.price;
  view.Item2LevelMaxImg = buy.topLevel;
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
  BuildSpeedItem(window.body, view);
  BuildCabinItem(window.body, view);
}

}  // namespace scenes
