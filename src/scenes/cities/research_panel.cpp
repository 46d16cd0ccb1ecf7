// The research panel: a note over a list of cards in two columns.
#include <fmt/core.h>

#include "campus/research/diamond_upgrade_panel.h"
#include "campus/research/diamond_upgrade_panel_controller.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/reuse_scroll_view.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/cities/cities_scene.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
using namespace engine;

namespace {

constexpr float kGap = 16;
// Two cells and one gap fill the body's width exactly. A body 800 wide would give cells of 392.
constexpr Vec2 kCellSize{(kBodyWidth - kGap) / 2, 372};
constexpr float kNoteHeight = 124;
constexpr Color kDoneTint = Color::Hex(0xffe9a8);

// A research about a classroom takes that room's colour, as its icon does.
std::vector<Color> ResearchColors() {
  std::vector<Color> rooms;
  for (const RoomSite& room : CampusLayout::Instance().classrooms) rooms.push_back(room.color);
  // The order is all rooms, two single colours, then all rooms again. With six rooms that makes 14
  // colours, and the first room has indexes 0 and 8. BuildResearchPanel numbers the pictures by
  // this order, so a colour put in between shifts the pictures of those after it.
  std::vector<Color> colors = rooms;
  colors.insert(colors.end(), {kGold, kLightPlum});
  colors.insert(colors.end(), rooms.begin(), rooms.end());
  return colors;
}

// Builds every cell of the list, the first two as well as those from the template, so a change
// here reaches all of them. It sets the size itself because Instantiate is given no box.
void FillCell(Node& cell) {
  cell.SetSize(kCellSize);
  auto& item = cell.Add<campus::DiamondPanelItem>();
  // The three backgrounds fill the same space and are all made here, before the other parts, so
  // that whichever is shown lies behind the contents.
  item.bg1_normal = AddRow(cell, "bg1_normal", Inset());
  item.bg2_levelMax = AddRow(cell, "bg2_levelMax", Inset(), kDoneTint);
  item.bg3_moneyNotEnough = AddRow(cell, "bg3_moneyNotEnough", Inset(), kLilac);

  item.Icon = AddIcon(cell, "Icon", At(16, 16, 124, 124));
  item.Name = AddLabel(cell, "Name", At(152, 16, 212, 82), InkText(28).Left().Wrapped());
  item.LevelValue =
      AddLabel(cell, "LevelValue", At(152, 98, 212, 40), InkText(28).Colored(kPlum).Left());
  item.Desc = AddLabel(cell, "Desc", AcrossTop(142, 64, 18), NoteText(23).Wrapped());

  Node& track = AddPill(cell, "progress_bg", AcrossTop(212, 36, 22), kWhite);
  item.progress_bg = track.Get<Image>();
  // The groove is 4 smaller than the track on each side, so even a full bar leaves a rim of the
  // track visible.
  Node& fill = AddPill(AddNode(track, "Groove", Inset(4)), "progress_bar", Inset(), kWhite);
  item.progress_bar = fill.Get<Image>();
  item.scrollbar = track.Add<Bar>(fill);
  // Added after the fill, so that the text stays readable over it.
  item.LevelValue2 = AddLabel(track, "LevelValue2", Inset(), OutlinedText(24));

  const HoldButton buy = AddHoldButton(cell, "CostBtn", AtBottom(12, 230, 100),
                                       {.titleKey = "research_buy", .icon = "ui/icons/gem"});
  // Its grey face already says so.
  buy.button.greyWhenDisabled = false;
  item.CostBtn = buy.button;
  item.CostPrice = buy.price;
  item.LevelMaxImg = buy.topLevel;
}

foundation::ReuseScrollView2& AddCellList(Node& body) {
  // The list starts below the note and a gap, at 124 + 16 = 140, and takes the rest of the body.
  const ScrollList area = AddScrollArea(body, "List", Inset(0, kNoteHeight + kGap, 0, 0));
  auto& list = area.view.node().Add<foundation::ReuseScrollView2>();
  list.scrollRect = area.view;
  list.Content = area.content;
  list.Gap = kGap;
  list.ItemTemplate = FillCell;
  // Half a cell and half a gap from the middle. With cells of 392 this is 204, so the left one
  // spans -400 to -8 and the right one 8 to 400, with 16 between them.
  const float columnX = (kCellSize.x + kGap) / 2;
  // These two are real cells at the top of the list and also fix the x of each column, so both
  // need their place set here.
  list.FirstItem = area.content.Instantiate(FillCell, "DiamondPanelItem");
  list.FirstItem->SetAnchoredPosition({-columnX, 0});
  list.SecondItem = area.content.Instantiate(FillCell, "DiamondPanelItem");
  list.SecondItem->SetAnchoredPosition({columnX, 0});
  return list;
}

}  // namespace

void BuildResearchPanel(GameScene& scene) {
  auto& view =
      AddPanel<campus::DiamondUpgradePanel>(scene.Canvas(Layer::Panels), "DiamondUpgradePanel");
  const PanelWindow window = AddWindow(view.node(), 1260, {.titleName = "PanelTitle"});
  view.PanelTitle = window.title;
  view.CloseBtn = window.close;

  Node& note = AddRow(window.body, "Note", AcrossTop(0, kNoteHeight), kSky.WithAlpha(0.25f));
  AddIcon(note, "Gem", AtLeft(22, 72, 72), "ui/icons/gem");
  AddCaption(note, "Text", Inset(112, 8, 20, 8), InkText(24).Left().Wrapped(), "research_note");
  view.reuseScrollView = AddCellList(window.body);

  // The three lists grow together, so one index gives the picture, the bar and the track of the
  // same research.
  for (const Color color : ResearchColors()) {
    // The number comes from the size before this picture is added, so the first is research_1.
    view.Icons.emplace_back(fmt::format("cities/research/research_{}", view.Icons.size() + 1));
    view.Progress_bar.push_back(color);
    // The track is the bar's own colour taken 70% of the way to the ink, which keeps the pair
    // related but distinct.
    view.Progress_bg.push_back(Lerp(color, kInk, 0.7f));
  }
  scene.hub->AddView(view);
  scene.controllers->Add<campus::DiamondUpgradePanelController>();
}

}  // namespace scenes
