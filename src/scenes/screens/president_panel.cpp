/*
 * Builds a panel with two areas in one window and stores its widgets in the view, whose controller
 * sits on the same node. Both areas start in the same box inside a masked strip, and each gets an
 * intro and a scrolling list fed by a row template. The tabs are made after the areas, and each
 * frame TabSwitch compares the areas' positions to choose the pair of tabs to show.
 */
#include <cmath>

#include "foundation/widgets/attribute_item.h"
#include "foundation/widgets/scroll_item_list.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/president/president_and_attribute_controller.h"
#include "screens/president/president_and_attribute_panel.h"

namespace scenes {
using namespace engine;
using screens::PresidentAndAttributePanel;

namespace {

constexpr float kTabHeight = 92;

// Shows the pair of tabs that goes with the area nearer to the middle.
struct TabSwitch : Component {
  // The position alone decides, so the tabs follow any move of the areas without being told. With
  // the areas at x -300 and 700, 300 is less than 700 and the management tabs show. Equal
  // distances, as when both areas still stand in their first box, show the statistics tabs.
  void LateUpdate() override {
    const bool managing = std::abs(view->PresidentArea->LocalPosition().x) <
                          std::abs(view->AttributeArea->LocalPosition().x);
    managementTabs->SetActive(managing);
    statisticsTabs->SetActive(!managing);
  }

  Handle<PresidentAndAttributePanel> view;
  Handle<Node> managementTabs, statisticsTabs;
};

// Two tabs need four buttons: each pair paints its own chosen tab plum and the other cream, so
// swapping pairs moves the highlight without recolouring anything. Both pairs use the same two
// boxes, so the tabs don't seem to move.
void BuildTabs(Node& body, PresidentAndAttributePanel& view) {
  auto& tabs = body.Add<TabSwitch>();
  tabs.view = view;
  tabs.managementTabs = AddNode(body, "ManagementTabs");
  tabs.statisticsTabs = AddNode(body, "StatisticsTabs");
  const auto addTab = [](Node& pair, std::string name, const Box& box, Hue hue, auto& button,
                         auto& text) {
    const TextButton tab = AddButton(pair, std::move(name), box, hue);
    button = tab.button;
    text = tab.label;
  };
  const Box left = At(0, 0, 378, kTabHeight);
  const Box right = AtTopRight(0, 0, 378, kTabHeight);
  addTab(*tabs.managementTabs, "PresidentTabBtn", left, Hue::Plum, view.PresidentTabBtn,
         view.PresidentTabText);
  addTab(*tabs.managementTabs, "AttributeTabBtn", right, Hue::Cream, view.AttributeTabBtn,
         view.AttributeTabText);
  addTab(*tabs.statisticsTabs, "PresidentTabBtn2", left, Hue::Cream, view.PresidentTabBtn2,
         view.PresidentTabText2);
  addTab(*tabs.statisticsTabs, "AttributeTabBtn2", right, Hue::Plum, view.AttributeTabBtn2,
         view.AttributeTabText2);
}

// Serves as the template for the rows of the management list. The price button and the tick share
// one box, and neither is hidden here.
void FillManagementRow(Node& node) {
  node.SetSize({kBodyWidth, kUpgradeRowHeight});
  auto& item = node.Add<screens::PresidentScrollItem>();
  const ItemRow row = FillItemRow(node, "", "");
  PutInBox(row.icon.node(), Inset(-2));
  item.LessonIconImg = row.icon;
  item.Title = row.name;
  item.Desc = row.desc;
  const PriceButton buy = AddPriceButton(node, "UnlockBtn", ItemButtonBox());
  item.UnlockBtn = buy.button;
  item.UnlockBtnText = buy.title;
  item.UnlockPrice = buy.price;
  item.UnlockedImg = AddIcon(node, "UnlockedImg", ItemButtonBox(), "ui/icons/tick");
}

// The template stays with the list, and one row is made from it at once, so gridList starts with
// one entry. The top inset leaves room for whatever the area shows above the list.
foundation::ScrollItemList& AddRows(Node& area, float top, const Template& fill, std::string name,
                                    float gap) {
  const ScrollList scroll = AddScrollArea(area, "Classrooms", Inset(0, top, 0, 0));
  auto& list = scroll.content.Add<foundation::ScrollItemList>();
  list.scrollRect = scroll.view;
  list.content = scroll.content;
  list.Gap = gap;
  list.ItemTemplate = fill;
  list.gridList = {scroll.content.Instantiate(fill, std::move(name))};
  return list;
}

void BuildManagement(Node& area, PresidentAndAttributePanel& view) {
  const Intro intro = AddIntro(area, "ui/icons/hall", kSky, "PresidentTitle", "PresidentDesc");
  view.PresidentIconImg = intro.icon;
  view.PresidentTitle = intro.name;
  view.PresidentDesc = intro.desc;
  view.PresidentScrollItemList =
      AddRows(area, kIntroHeight + 4, FillManagementRow, "PresidentScrollItem", 14);
}

void BuildStatistics(Node& area, PresidentAndAttributePanel& view) {
  const Intro intro = AddIntro(area, "ui/icons/stats", kTeal, "AttributeTitle", "AttributeDesc");
  view.AttributeTitle = intro.name;
  view.AttributeDesc = intro.desc;
  for (int index = 0; index < 3; ++index) {
    view.AttributeItemList.emplace_back(AddSummaryItem(area, kBelowIntro, index));
  }
  view.AttributeScrollItemList =
      AddRows(area, kBelowTiles, FillClassroomRow, "AttributeLessonItem", 0);
}

void FillPresidentPanel(Node& node) {
  auto& view = node.Add<PresidentAndAttributePanel>();
  // The controller gets the view while its widget fields are still unset; the rest of this
  // function fills them.
  node.Add<screens::PresidentAndAttributeController>().presidentAndAttributePanel = view;
  const PanelWindow window = AddWindow(node, 1240, {.titleName = "PanelTitle"});
  view.PanelTitle = window.title;
  view.CloseBtn = window.close;

  // The strip reaches 26 past the body on both sides and the areas are inset by the same 26, so
  // they keep the body's width while the mask leaves a margin around them. Change these numbers
  // together.
  Node& pages = AddNode(window.body, "Pages", Inset(-26, kTabHeight + kBlockGap, -26, 0));
  pages.Add<Mask>();
  view.PresidentArea = AddNode(pages, "PresidentArea", Inset(26, 0, 26, 0));
  view.AttributeArea = AddNode(pages, "AttributeArea", Inset(26, 0, 26, 0));
  BuildManagement(*view.PresidentArea, view);
  BuildStatistics(*view.AttributeArea, view);
  BuildTabs(window.body, view);
}

}  // namespace

void BuildPresidentPanel(GameScene& scene) {
  FillPresidentPanel(AddPanelNode(scene.Canvas(Layer::Panels), "PresidentAndAttributePanel"));
}

}  // namespace scenes
