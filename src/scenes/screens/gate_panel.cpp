/*
 * Builds the gate window: an intro, two tiles and a scrolling list whose rows are made later from
 * templates. BuildGatePanel gives the view two functions, one for a gate that can be upgraded and
 * one for a gate still to be built, and each turns an empty node into a row with its item
 * component. FitWindowToList sits on the list's content and keeps the window as high as that
 * content needs, up to a limit.
 */
#include <algorithm>

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_effect.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/gates/portal_panel.h"
#include "screens/gates/portal_panel_controller.h"

namespace scenes {
using namespace engine;
using screens::PortalPanel;

namespace {

constexpr float kTallestWindow = 1212;
// The list starts at 208 + 108 + 10 = 326, so kAroundList comes to 450.
constexpr float kListTop = kBelowIntro + kTileHeight + 10;
// What the window needs besides its list.
constexpr float kAroundList = kListTop + 124;

// On the list's content. The window grows with the gates, and the list scrolls once it is tallest.
struct FitWindowToList : Component {
  void LateUpdate() override {
    // Content 500 high gives a window of 950. From 1212 - 450 = 762 on, the window stays at 1212
    // and the rest is scrolled.
    const Vec2 size{kWindowWidth, std::min(kTallestWindow, kAroundList + node().Size().y)};
    // Checked each frame, but the size is set only when it differs, which spares needless layout
    // work.
    if (window->Size() != size) window->SetSize(size);
  }

  Handle<Node> window;
};

void FillUpgradeRow(Node& node) {
  // Higher than the shared row height of 172, to make room for the speed and line figures, which
  // end at 152 + 40 = 192.
  node.SetSize({kBodyWidth, 204});
  auto& item = node.Add<screens::PortalPanelUpgradeItem>();
  const ItemRow row = FillItemRow(node, "", "ui/icons/gate");
  // Moves the labels that FillItemRow placed, so that they end at 528 like the figures below them.
  PutInBox(row.name.node(), At(164, 10, 364, 46));
  PutInBox(row.desc.node(), At(164, 54, 364, 66));
  item.Icon = row.icon;
  item.Name = row.name;
  item.Desc = row.desc;
  item.Level = AddLevelBadge(row.icon, "Level");

  const TextLook caption = NoteText(22).Left().Bold();
  const TextLook value = InkText(28).Left().Colored(kPlum);
  item.Speed = AddLabel(node, "Speed", At(164, 122, 200, 32), caption);
  item.SpeedValue = AddLabel(node, "SpeedValue", At(164, 152, 200, 40), value);
  item.Line = AddLabel(node, "Line", At(376, 122, 152, 32), caption);
  item.LineValue = AddLabel(node, "LineValue", At(376, 152, 152, 40), value);

  const HoldButton buy = AddItemButton(row, "upgradeBtn", "");
  item.upgradeBtn = buy.button;
  item.upgradeBtnTitle = buy.title;
  item.upgradeBtnCost = buy.price;
  item.MaxLevelImg = buy.topLevel;
  // Searches the row as it stands now, so it has to follow the calls that fill the row.
  item.UIButtonEffect = node.GetInChildren<foundation::UIEffect>();
}

void FillBuildRow(Node& node) {
  node.SetSize({kBodyWidth, kUpgradeRowHeight});
  auto& item = node.Add<screens::PortalPanelBuildItem>();
  const ItemRow row = FillItemRow(node, "", "ui/icons/gate");
  // A grey picture with a plus marks a gate that is not built yet.
  row.icon.grey = true;
  AddIcon(row.icon.node(), "Plus", AtBottomRight(-18, -18, 56, 56), "ui/icons/plus").color = kGreen;
  item.Icon = row.icon;
  item.Name = row.name;
  item.Desc = row.desc;
  const PriceButton buy = AddPriceButton(node, "buildBtn", ItemButtonBox());
  item.buildBtn = buy.button;
  item.buildBtnTitle = buy.title;
  item.buildBtnCost = buy.price;
}

}  // namespace

void BuildGatePanel(GameScene& scene) {
  auto& view = AddPanel<PortalPanel>(scene.Canvas(Layer::Panels), "PortalPanel");
  scene.controllers->Add<screens::PortalPanelController>().portalPanel = view;
  scene.hub->AddView(view);
  // Opens at full height, and FitWindowToList then shrinks it to suit the list.
  const PanelWindow window =
      AddWindow(view.node(), kTallestWindow, {.titleName = "PanelTitle", .closeName = "ClostBtn"});
  view.PanelTitle = window.title;
  view.ClostBtn = window.close;

  const Intro intro = AddIntro(window.body, "ui/icons/gate", kTeal);
  view.Name = intro.name;
  view.Desc = intro.desc;
  Node& count = AddRow(window.body, "Count", TileBox(kBelowIntro, 0, 2), kLilac);
  view.Portal =
      AddSpriteText(count, "Portal", Inset(16), InkText(32).Colored(kSoftInk), "gate", kPlum);
  const StatTile speed = AddStatTile(window.body, "Speed", TileBox(kBelowIntro, 1, 2));
  view.Speed = speed.caption;
  view.SpeedValue = speed.value;

  const ScrollList list = AddScrollArea(window.body, "scrollRect", Inset(0, kListTop, 0, 0));
  list.content.Add<FitWindowToList>().window = window.frame;
  view.scrollRect = list.view;
  view.content = list.content;
  view.Gap = 14;
  // These are functions, not nodes: they have to set the size of the node they get, as well as
  // fill it.
  view.UpgradeItemTemplate = FillUpgradeRow;
  view.BuildItemTemplate = FillBuildRow;
}

}  // namespace scenes
