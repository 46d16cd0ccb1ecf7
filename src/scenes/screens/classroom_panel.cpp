#include <fmt/core.h>

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/classroom/lesson_bouns_item_panel.h"
#include "screens/classroom/lesson_panel.h"
#include "screens/classroom/lesson_panel_controller.h"

namespace scenes {
using namespace engine;
using foundation::IconList;
using screens::LessonPanel;

namespace {

constexpr float kLessonHeight = 282;
constexpr float kTilesTop = kLessonHeight + kBlockGap;
constexpr float kRowsTop = kTilesTop + kTileHeight + kBlockGap;
constexpr float kRowPitch = kUpgradeRowHeight + 14;

void BuildLesson(Node& block, LessonPanel& view) {
  Node& row = AddRow(block, "Lesson", At(0, 0, kBodyWidth, kLessonHeight));
  view.LessonIcon = AddIcon(row, "LessonIcon", At(20, 20, 156, 156));
  view.LessonName = AddLabel(row, "LessonName", At(196, 16, 462, 52), InkText(36).Left());
  view.LessonDesc =
      AddLabel(row, "LessonDesc", At(196, 68, 462, 70), NoteText(24).Left().Top().Wrapped());
  AddIcon(row, "Coin", At(196, 142, 38, 38), "ui/icons/coin");
  view.IncomePerMin =
      AddLabel(row, "IncomePerMin", At(242, 140, 280, 42), InkText(28).Left().Colored(kAmber));
  view.LessonBonusBtn =
      AddIconButton(row, "LessonBonusBtn", AtTopRight(18, 20, 88, 88), "ui/icons/book", Hue::Blue);

  view.LessonLevel = AddLabel(row, "LessonLevel", At(20, 214, 112, 44), InkText(30).Left());
  view.CurrentLevelScrollbar = AddBar(row, "CurrentLevelScrollbar", At(134, 218, 384, 36));
  view.NextLesson = AddLabel(row, "NextLesson", At(532, 180, 224, 34), NoteText(22).Bold());
  view.NextLessonLevel = AddLabel(row, "NextLessonLevel", At(532, 214, 112, 44), InkText(30));
  view.NextLessonFactor =
      AddSpriteText(row, "NextLessonFactor", At(640, 214, 118, 44), InkText(30), "coin");
  AddBurstEffect(view.LessonIcon->node(), "LessonIcon", AtCenter(280, 280));
  AddBurstEffect(view.CurrentLevelScrollbar->node(), "LessonLevelBar", AtCenter(150, 150));
}

void BuildAttributes(Node& block, LessonPanel& view) {
  int count = 0;
  const auto addTile = [&](auto& caption, auto& value, auto& flash) {
    const Box box = TileBox(kTilesTop, count++, 4);
    const StatTile tile = AddStatTile(block, fmt::format("Attr{}", count), box);
    caption = tile.caption;
    value = tile.value;
    flash = AddUpgradeFlash(tile.value.node(), fmt::format("attr{}Anim", count));
  };
  addTile(view.Attr1Name, view.Attr1Value, view.attr1Anim);
  addTile(view.Attr2Name, view.Attr2Value, view.attr2Anim);
  addTile(view.Attr3Name, view.Attr3Value, view.attr3Anim);
  addTile(view.Attr4Name, view.Attr4Value, view.attr4Anim);
}

void BuildLevelItem(Node& block, LessonPanel& view) {
  const ItemRow row = AddItemRow(block, "Item1", kRowsTop, "ui/icons/book");
  const HoldButton buy = AddItemButton(row, "Item1UpgradeButton", "LessonUpgradeItem1");
  view.Item1Name = row.name;
  view.Item1Desc = row.desc;
  view.Item1UpgradeButton = buy.button;
  view.Item1ButtonTitle = buy.title;
  view.Item1ButtonValue = buy.price;
  view.Item1UpgradeMaxImg = buy.topLevel;
}

void BuildTeacherItem(Node& block, LessonPanel& view) {
  const ItemRow row = AddItemRow(block, "Item2", kRowsTop + kRowPitch, "");
  const HoldButton buy = AddItemButton(row, "Item2UpgradeButton", "LessonUpgradeItem2");
  view.Item2Name = row.name;
  view.Item2Desc = row.desc;
  view.Item2UpgradeButton = buy.button;
  view.Item2ButtonTitle = buy.title;
  view.Item2ButtonValue = buy.price;
  view.Item2UpgradeMaxImg = buy.topLevel;

  // The portraits bring their own frames.
  PutInBox(row.icon.node(), Inset(-2));
  view.teacherImage = row.icon;
  for (int room = 1; room <= IconList::kClassroomCount; ++room) {
    view.teacherSprites.emplace_back(fmt::format("lessons/teachers/teacher_{}", room));
  }
}

void BuildEfficiencyItem(Node& block, LessonPanel& view) {
  const ItemRow row = AddItemRow(block, "Item3", kRowsTop + 2 * kRowPitch, "ui/icons/hourglass");
  const ItemBar bar = AddItemBar(row, "Item3ScrollBar", "Item3Precent", Hue::Gold);
  const HoldButton buy = AddItemButton(row, "Item3UpgradeButton", "LessonUpgradeItem3");
  view.Item3Name = row.name;
  view.Item3Desc = row.desc;
  view.Item3UpgradeButton = buy.button;
  view.Item3ButtonTitle = buy.title;
  view.Item3ButtonValue = buy.price;
  view.Item3UpgradeMaxImg = buy.topLevel;
  view.Item3Level = AddLevelBadge(row.icon, "Item3Level");
  view.Item3ScrollBar = bar.bar;
  view.Item3Precent = bar.text;
  AddBurstEffect(bar.bar.node(), "LessonUpgradeItem3Bar", AtCenter(150, 150));
}

void BuildPaging(Node& body, LessonPanel& view) {
  view.LeftButton = AddIconButton(body, "LeftButton", AtBottomLeft(66, 0, 100, 100),
                                  "ui/icons/arrow_left", Hue::Blue);
  view.RightButton = AddIconButton(body, "RightButton", AtBottomRight(66, 0, 100, 100),
                                   "ui/icons/arrow_right", Hue::Blue);
  view.ChangeLesson =
      AddLabel(body, "ChangeLesson", AtBottom(10, 400, 84), NoteText(28).Bold().Wrapped());
}

void BuildHoldHint(Node& body, LessonPanel& view) {
  Image& bubble = AddImage(body, "LongPressRemind", AtTopRight(0, kRowsTop - 62, 400, 92),
                           "ui/frames/bubble", kGold);
  bubble.raycastTarget = false;
  view.LongPressRemind = bubble.node();
  view.LongPressRemindImg = bubble;
  view.LongPressRemindText =
      AddLabel(bubble.node(), "LongPressRemindText", Inset(20, 8, 20, 8), InkText(27).Wrapped());
}

screens::LessonBonusItem& AddBonusStep(Node& grid) {
  Node& cell = AddRow(grid, "LessonBonusItem", AtCenter(0, 0));
  auto& item = cell.Add<screens::LessonBonusItem>();
  item.Icon = AddIcon(cell, "Icon", AtTop(14, 132, 132));
  item.spriteText = AddSpriteText(cell, "spriteText", AcrossBottom(6, 46, 12), InkText(30), "coin");
  Node& level = AddPill(cell, "LevelPill", AtTop(128, 126, 42), kInk);
  AddIcon(level, "Star", AtLeft(6, 32, 32), "ui/icons/star");
  item.Level = AddLabel(level, "Level", Inset(38, 0, 12, 0), InkText(26).Colored(kCream));
  return item;
}

void BuildBonusList(GameScene& scene) {
  constexpr float kWidth = 760;
  auto& panel =
      AddPanel<screens::LessonBounsItemPanel>(scene.Canvas(Layer::Popups), "LessonBounsItemPanel");
  AddShade(panel.node());
  const PanelWindow window = AddWindow(panel.node(), 1000, {.width = kWidth});
  panel.Title = window.title;
  panel.CloseBtn = window.close;
  panel.NormalMat = Material::Make();
  panel.GrayMat = Material::MakeGrey();

  const ScrollList list = AddScrollArea(window.body, "scrollRect", Inset());
  panel.scrollRect = list.view;
  list.content.Add<GridLayout>(Vec2{220, 226}, 3, Vec2{16, 16}).fitHeight = true;
  for (int step = 0; step < IconList::kLessonCount; ++step) {
    panel.LessonBonusItems.emplace_back(AddBonusStep(list.content));
  }
}

}  // namespace

void BuildClassroomPanel(GameScene& scene) {
  auto& view = AddPanel<LessonPanel>(scene.Canvas(Layer::Panels), "LessonPanel");
  scene.controllers->Add<screens::LessonPanelController>();
  scene.hub->AddView(view);
  const PanelWindow window = AddWindow(view.node(), 1212, {.titleName = "PanelTitle"});
  view.PanelTitle = window.title;
  view.CloseBtn = window.close;

  // The sliding blocks vanish at the window's edges.
  Node& pages = AddNode(window.body, "Pages", Inset(-26, -20, -26, 0));
  pages.Add<Mask>();
  const Box overBody = Inset(26, 20, 26, 0);
  view.AnimItem1 = AddNode(pages, "AnimItem1", overBody);
  view.AnimItem2 = AddNode(pages, "AnimItem2", overBody);
  view.AnimItem3 = AddNode(pages, "AnimItem3", overBody);
  view.AnimItem4 = AddNode(pages, "AnimItem4", overBody);
  BuildLesson(*view.AnimItem1, view);
  BuildAttributes(*view.AnimItem1, view);
  BuildLevelItem(*view.AnimItem2, view);
  BuildTeacherItem(*view.AnimItem3, view);
  BuildEfficiencyItem(*view.AnimItem4, view);
  BuildPaging(window.body, view);
  BuildHoldHint(window.body, view);
  BuildBonusList(scene);
}

}  // namespace scenes
