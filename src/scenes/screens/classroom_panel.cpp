/*
 * Builds the classroom window and the popup that lists the lesson bonuses, and stores the widgets
 * in the fields of LessonPanel and LessonBounsItemPanel. BuildClassroomPanel makes the window and
 * four layers that cover the same area, then calls the helpers: the lesson block and the attribute
 * tiles go on the first layer, and one upgrade row goes on each of the others. The helpers reach
 * those layers and each other's widgets through the view, so the order of the calls matters.
 * Paging and the hold hint hang from the window's body, outside the sliding layers.
 */
#include <fmt/core.h>

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/sprite_text.h"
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
// Counted from the top of the body: the tiles start at 282 + 18 = 300, and the upgrade rows at 300
// + 108 + 18 = 426.
constexpr float kTilesTop = kLessonHeight + kBlockGap;
constexpr float kRowsTop = kTilesTop + kTileHeight + kBlockGap;

constexpr float kWindowHeight = 1212;
constexpr float kPagingHeight = 104;

// With one classroom there is nothing to page to, and the window ends under its last row.
struct DropEmptyPaging : Component {
  void OnChildrenChanged() override {
    // The caption's active state stands for the paging as a whole. While it is active the window
    // is 1212 high, otherwise 1212 - 104 = 1108.
    const float unused = caption->ActiveSelf() ? 0 : kPagingHeight;
    node().Parent()->SetSize({kWindowWidth, kWindowHeight - unused});
  }

  // Followed without a check, so it has to be set before the children next change.
  Handle<Node> caption;
};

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

  // The lower band reads from left to right: the level, the bar, then what comes next. The
  // NextLesson caption runs from 180 to 214 and so ends where the two figures below it begin.
  view.LessonLevel = AddLabel(row, "LessonLevel", At(20, 214, 112, 44), InkText(30).Left());
  view.CurrentLevelScrollbar = AddBar(row, "CurrentLevelScrollbar", At(134, 218, 384, 36));
  view.NextLesson = AddLabel(row, "NextLesson", At(532, 180, 224, 34), NoteText(22).Bold());
  view.NextLessonLevel = AddLabel(row, "NextLessonLevel", At(532, 214, 112, 44), InkText(30));
  view.NextLessonFactor =
      AddSpriteText(row, "NextLessonFactor", At(640, 214, 118, 44), InkText(30), "coin");
  // The bursts hang from the icon and the bar, so both fields must be filled by now.
  AddBurstEffect(view.LessonIcon->node(), "LessonIcon", AtCenter(280, 280));
  AddBurstEffect(view.CurrentLevelScrollbar->node(), "LessonLevelBar", AtCenter(150, 150));
}

void BuildUpgrades(LessonPanel& view) {
  // The braces fill UpgradeFields by position. Name, description and price are all label handles,
  // so swapping two of them still compiles and puts texts in the wrong place.
  AddUpgradeRow(*view.AnimItem2, kRowsTop, {1, "ui/icons/book", "LessonUpgradeItem1"},
                {view.Item1Name, view.Item1Desc, view.Item1UpgradeButton, view.Item1ButtonValue,
                 view.Item1UpgradeMaxImg, &view.Item1ButtonTitle});

  const ItemRow teachers =
      AddUpgradeRow(*view.AnimItem3, kRowsTop, {2, "", "LessonUpgradeItem2"},
                    {view.Item2Name, view.Item2Desc, view.Item2UpgradeButton, view.Item2ButtonValue,
                     view.Item2UpgradeMaxImg, &view.Item2ButtonTitle});
  // The portraits reach the edge of their plate.
  PutInBox(teachers.icon.node(), Inset(-2));
  // The view gets the picture along with one portrait per classroom. Classroom numbers start at 1
  // and the list at 0, so teacher_1 is at index 0.
  view.teacherImage = teachers.icon;
  for (int room = 1; room <= IconList::kClassroomCount; ++room) {
    view.teacherSprites.emplace_back(fmt::format("lessons/teachers/teacher_{}", room));
  }

  const ItemRow efficiency =
      AddUpgradeRow(*view.AnimItem4, kRowsTop, {3, "ui/icons/hourglass", "LessonUpgradeItem3"},
                    {view.Item3Name, view.Item3Desc, view.Item3UpgradeButton, view.Item3ButtonValue,
                     view.Item3UpgradeMaxImg, &view.Item3ButtonTitle});
  // Only this row has a level and a bar, which is why its ItemRow is kept.
  AddProgress(efficiency, {"ScrollBar", "Precent", Hue::Gold, "LessonUpgradeItem3Bar"},
              view.Item3Level, view.Item3ScrollBar, view.Item3Precent);
}

// All of this must fit in the kPagingHeight that DropEmptyPaging takes away: the arrows reach 100
// up from the bottom and the caption 10 + 84 = 94, both under 104.
void BuildPaging(Node& body, LessonPanel& view) {
  view.LeftButton = AddIconButton(body, "LeftButton", AtBottomLeft(66, 0, 100, 100),
                                  "ui/icons/arrow_left", Hue::Blue);
  view.RightButton = AddIconButton(body, "RightButton", AtBottomRight(66, 0, 100, 100),
                                   "ui/icons/arrow_right", Hue::Blue);
  view.ChangeLesson =
      AddLabel(body, "ChangeLesson", AtBottom(10, 400, 84), NoteText(28).Bold().Wrapped());
}

void BuildHoldHint(Node& body, LessonPanel& view) {
  // The bubble runs from 426 - 62 = 364 to 456, so it covers the top 30 of the first upgrade row.
  Image& bubble = AddImage(body, "LongPressRemind", AtTopRight(0, kRowsTop - 62, 400, 92),
                           "ui/frames/bubble", kGold);
  // Lets touches pass through the picture to the row beneath it.
  bubble.raycastTarget = false;
  view.LongPressRemind = bubble.node();
  view.LongPressRemindImg = bubble;
  view.LongPressRemindText =
      AddLabel(bubble.node(), "LongPressRemindText", Inset(20, 8, 20, 8), InkText(27).Wrapped());
}

screens::LessonBonusItem& AddBonusStep(Node& grid) {
  // The size is left at zero because the grid that holds the cell lays it out.
  Node& cell = AddRow(grid, "LessonBonusItem", AtCenter(0, 0));
  auto& item = cell.Add<screens::LessonBonusItem>();
  item.Icon = AddIcon(cell, "Icon", AtTop(14, 132, 132));
  item.spriteText = AddSpriteText(cell, "spriteText", AcrossBottom(6, 46, 12), InkText(30), "coin");
  // The pill starts at 128 while the icon ends at 14 + 132 = 146, so it overlaps the icon's foot
  // by 18.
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
  // Three cells and two gaps take 3 * 220 + 2 * 16 = 692 of the window's 760. With fitHeight the
  // content grows with its lines, which gives the list its scrolling range.
  list.content.Add<GridLayout>(Vec2{220, 226}, 3, Vec2{16, 16}).fitHeight = true;
  // One cell per lesson is made up front, and an item's index in the list is its step counted from
  // 0.
  for (int step = 0; step < IconList::kLessonCount; ++step) {
    panel.LessonBonusItems.emplace_back(AddBonusStep(list.content));
  }
}

}  // namespace

void BuildClassroomPanel(GameScene& scene) {
  auto& view = AddPanel<LessonPanel>(scene.Canvas(Layer::Panels), "LessonPanel");
  scene.controllers->Add<screens::LessonPanelController>();
  scene.hub->AddView(view);
  const PanelWindow window = AddWindow(view.node(), kWindowHeight, {.titleName = "PanelTitle"});
  view.PanelTitle = window.title;
  view.CloseBtn = window.close;

  // The sliding blocks vanish at the window's edges.
  Node& pages = AddNode(window.body, "Pages", Inset(-26, -20, -26, 0));
  pages.Add<Mask>();
  // Undoes the margins of Pages, so the layers match the body exactly while the mask is wider by
  // 26 at each side and 20 at the top. Change both insets together.
  const Box overBody = Inset(26, 20, 26, 0);
  view.AnimItem1 = AddNode(pages, "AnimItem1", overBody);
  view.AnimItem2 = AddNode(pages, "AnimItem2", overBody);
  view.AnimItem3 = AddNode(pages, "AnimItem3", overBody);
  view.AnimItem4 = AddNode(pages, "AnimItem4", overBody);
  // The tutorial's hand hangs from the first upgrade into the row below it.
  view.AnimItem2->SetAsLastSibling();
  BuildLesson(*view.AnimItem1, view);
  AddAttributes(*view.AnimItem1, kTilesTop,
                {{view.Attr1Name, view.Attr1Value, view.attr1Anim},
                 {view.Attr2Name, view.Attr2Value, view.attr2Anim},
                 {view.Attr3Name, view.Attr3Value, view.attr3Anim},
                 {view.Attr4Name, view.Attr4Value, view.attr4Anim}});
  BuildUpgrades(view);
  BuildPaging(window.body, view);
  BuildHoldHint(window.body, view);
  // BuildPaging has to run first, since it creates the ChangeLesson label used here.
  window.body.Add<DropEmptyPaging>().caption = view.ChangeLesson->node();
  BuildBonusList(scene);
}

}  // namespace scenes
