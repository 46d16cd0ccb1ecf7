/*
 * Builds the main screen: the money and diamond counters, the column of offers, the tools, the
 * boost badge, the dock and the debug buttons. BuildMainScreen creates MainPanel and its
 * controller on one node of the Hud layer, then each helper adds its part and stores the widgets
 * in the view. The counters go on the separate Banner layer. The hub and its coin and diamond
 * animations must exist beforehand, because BuildBanner gives them their targets.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/coin_animation.h"
#include "foundation/widgets/top_banner.h"
#include "rewards/multiplier/main_ad_data.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/screens/screen_builders.h"
#include "screens/main/main_panel.h"
#include "screens/main/main_panel_buttons.h"
#include "screens/main/main_panel_controller.h"

namespace scenes {
using namespace engine;
using screens::MainPanel;
using screens::MainPanelButtons;

namespace {

constexpr float kEdge = 20;
constexpr float kTile = 104;
constexpr float kDockTile = 122;
constexpr float kColumnsTop = 176;
constexpr int kBoostBadges = 6;

// References into the node tree, which owns the widgets, so they hold only as long as those nodes
// do.
struct Counter {
  Node& icon;
  Label& amount;
  Button& add;
};

Counter AddCounter(Node& banner, const std::string& name, float left, float width,
                   std::string_view icon, std::string buttonName) {
  Node& pill = AddPill(banner, name + "Counter", At(left, 26, width, 68), kInk);
  // The icon sticks out 12 to the left of the pill. The label's insets of 72 and 70 keep the
  // amount clear of the icon and of the plus button.
  Node& picture = AddIcon(pill, name + "Icon", AtLeft(-12, 82, 82), icon).node();
  Label& amount = AddLabel(pill, name, Inset(72, 0, 70, 0), InkText(36).Colored(kCream));
  // The face is small, so the area that takes the tap reaches beyond it.
  Button& add = AddTapArea(pill, std::move(buttonName), AtRight(-12, 92, 92));
  Image& face = AddImage(add.node(), "Face", AtCenter(60, 60), "ui/frames/button_green");
  face.sliceScale = 0.85f;
  AddIcon(face.node(), "Plus", AtCenter(38, 38, 0, -3), "ui/icons/plus");
  return {picture, amount, add};
}

void BuildBanner(GameScene& scene, MainPanel& view) {
  Node& node = AddNode(scene.Canvas(Layer::Banner), "TopBanner");
  auto& banner = node.Add<foundation::TopBanner>();
  view.topBanner = banner;
  const Counter money = AddCounter(node, "Left", 28, 360, "ui/icons/coin", "AddCoin");
  banner.Left = money.amount;
  banner.AddCoin = money.add;
  const Counter diamonds = AddCounter(node, "Diamond", 420, 270, "ui/icons/gem", "AddDiamond");
  banner.Diamond = diamonds.amount;
  banner.AddDiamond = diamonds.add;
  // Unlike the counters it stays under the panels, whose ribbons reach up to it.
  Node& income = AddPill(view.node(), "IncomePill", At(84, 98, 248, 42), kInk);
  banner.Income = AddLabel(income, "Income", Inset(14, 0, 14, 0), InkText(25).Colored(kMint));

  // Coins and diamonds fly to the counters' icons, and the bursts below are centred on the same
  // nodes.
  scene.hub->coinAnimation->target = money.icon;
  scene.hub->diamondAnimation->target = diamonds.icon;
  AddBurstEffect(money.icon, "Money", AtCenter(220, 220));
  AddBurstEffect(diamonds.icon, "Diamond", AtCenter(220, 220));

  // The coin says the same in every language.
  view.CoinText = AddLabel(node, "CoinText", At(28, 26, 68, 68), OutlinedText());
  // Its box lies over the money icon, so it is kept hidden, but the view's field is still filled.
  view.CoinText->SetActive(false);
}

Label& AddCountdown(Node& tile, std::string name) {
  // Hangs 26 below the tile, which just fits the gap of 28 between the offers. With a smaller gap
  // it would run into the next tile.
  return AddLabel(tile, std::move(name), AtBottom(-26, 132, 34), OutlinedText(24));
}

// Its tiles close up when one of them is hidden.
Node& AddColumn(Node& panel, std::string name, const Box& box, float gap) {
  Node& column = AddNode(panel, std::move(name), box);
  // The box is given no height, and the alignment hangs the tiles from its top edge.
  column.Add<StackLayout>(StackLayout::Direction::Vertical, gap).alignment = {0.5f, 1};
  return column;
}

Button& AddTile(Node& column, std::string name, std::string_view icon, Hue hue = Hue::Cream) {
  return AddIconButton(column, std::move(name), AtCenter(kTile, kTile), icon, hue);
}

// The piggy wriggles for as long as cards are flying into it.
void AddWriggle(Node& tile) {
  constexpr float kWriggleSeconds = 0.24f;
  // The tile must already have a child named "Icon", since the result is used without a check.
  Node& piggy = *tile.Find("Icon");
  // Captures the node itself, which outlives this call. The states below copy the lambda, because
  // they run long after this function has returned.
  const auto pose = [&piggy](float swing, float scale) {
    piggy.SetRotation(14 * swing);
    piggy.SetScale(scale);
  };
  auto& animator = tile.Add<Animator>();
  // Sets angle and scale back to normal. Without it the piggy would stay tilted and enlarged at
  // whatever point the wriggle stopped.
  animator.AddState("Resting").Pose([pose](float) { pose(0, 1); });
  animator.AddState("Wriggling", kWriggleSeconds).Loop().Pose([pose](float t) {
    // One full swing per loop: 14 degrees at t = 0.25, -14 at 0.75 and 0 at both ends, so the loop
    // repeats without a jump.
    pose(std::sin(2 * kPi * t), 1.2f);
  });
  // Both transitions start from any state, so a trigger works whatever is playing.
  animator.AddTransition(Animator::kAnyState, "Wriggling").OnTrigger("shake");
  animator.AddTransition(Animator::kAnyState, "Resting").OnTrigger("overshake");
}

void BuildOffers(MainPanel& view) {
  view.QuestBtn = AddIconButton(view.node(), "QuestBtn", At(kEdge, kColumnsTop, kTile, kTile),
                                "ui/icons/quest");
  // The view holds both faces of the quest button, one for each state. The button itself starts
  // with the default one.
  view.QuestBtnUnFinishImg = ButtonFace(Hue::Cream);
  view.QuestBtnFinishImg = ButtonFace(Hue::Green);

  // Starts below the quest button, at 176 + 104 + 28 = 308.
  Node& column =
      AddColumn(view.node(), "Offers", At(kEdge, kColumnsTop + kTile + 28, kTile, 0), 28);
  view.Pig1Btn = AddTile(column, "Pig1Btn", "ui/icons/piggy");
  AddWriggle(view.Pig1Btn->node());
  // The yellow bank is reached by the arrows of the purple one's panel.
  view.Pig2Btn = AddTile(column, "Pig2Btn", "ui/icons/piggy_gold");
  view.Pig2Btn->SetActive(false);
  view.Package2Btn = AddTile(column, "Package2Btn", "store/goods/package_newbie");
  view.Package2TimeText = AddCountdown(view.Package2Btn->node(), "Package2TimeText");
  view.Package1Btn = AddTile(column, "Package1Btn", "store/goods/package_legendary", Hue::Plum);
  view.Package1TimeText = AddCountdown(view.Package1Btn->node(), "Package1TimeText");
  view.MessageBtn = AddTile(column, "MessageBtn", "ui/icons/mail");
  // The dot is switched on here and kept in no field of the view, unlike the daily hint in
  // BuildTools.
  AddRedDot(view.MessageBtn->node()).SetActive(true);
  AddPulse(*view.MessageBtn->node().Find("Icon"));
}

void BuildTools(MainPanel& view) {
  // Centred over the tools below: 26 + 92 / 2 = 72 from the right edge, the same as 20 + 104 / 2.
  view.SettingBtn =
      AddIconButton(view.node(), "SettingBtn", AtTopRight(kEdge + 6, 18, 92, 92), "ui/icons/gear");
  Node& column = AddColumn(view.node(), "Tools", AtTopRight(kEdge, kColumnsTop, kTile, 0), 20);
  view.DailyMainBtn = AddTile(column, "DailyMainBtn", "ui/icons/calendar");
  view.DailyMainHint = AddRedDot(view.DailyMainBtn->node(), "DailyMainHint");
  view.GiftLoadBtn = AddTile(column, "GiftLoadBtn", "ui/icons/gift");
  view.DiamondUpgradeBtn = AddTile(column, "DiamondUpgradeBtn", "ui/icons/research");
  view.InviteBtn = AddTile(column, "InviteBtn", "ui/icons/friends");
  view.feedbackBtn = AddTile(column, "feedbackBtn", "ui/icons/chat");
}

void BuildBoostBadge(MainPanel& view) {
  view.BoostImage = AddIcon(view.node(), "BoostImage", AtTopRight(130, 12, 100, 100));
  // An icon does not react to taps by itself, so it gets a button of its own.
  view.BoostImage->node().Add<Button>();
  view.BoostLeftTime = AddCountdown(view.BoostImage->node(), "BoostLeftTime");
  // Hides the countdown as well, since that is a child of the image.
  view.BoostImage->SetActive(false);
  const int steps = rewards::MainADData::Instance().GetMainADMaxWatchTimes();
  // One sprite for each ad that can be watched, with the first at index 0. Steps past the sixth
  // repeat the last badge: a limit of 8 gives badges 1 to 6, then 6 twice more. A limit of 0
  // leaves the list empty.
  for (int watched = 1; watched <= steps; ++watched) {
    view.BoostSprites.emplace_back(
        fmt::format("ui/boost/badge_{}", std::min(watched, kBoostBadges)));
  }
}

void BuildDock(MainPanel& view) {
  Node& panel = view.node();
  // Reaches 40 below the screen's bottom and 10 past its sides, so the frame's lower edge stays
  // out of sight. It is added first so that the buttons lie on top.
  AddImage(panel, "Dock", AcrossBottom(-40, 146, -10), "ui/frames/dock");
  // x is counted from the middle of the panel. Neighbours are 148 apart, which leaves 26 between
  // tiles 122 wide.
  const auto addTile = [&panel](std::string name, float x, std::string_view icon) -> Button& {
    return AddIconButton(panel, std::move(name), AtBottom(18, kDockTile, kDockTile, x), icon);
  };
  view.StoreBtn = addTile("StoreBtn", -381, "ui/icons/store");
  view.StoreBtnRedDot = AddRedDot(view.StoreBtn->node(), "StoreBtnRedDot").node();
  view.CardBtn = addTile("CardBtn", -233, "ui/icons/cards");
  view.AttributeBtn = addTile("AttributeBtn", 233, "ui/icons/stats");
  view.CityBtn = addTile("CityBtn", 381, "ui/icons/map");
  view.CityBtnAlert =
      AddIcon(view.CityBtn->node(), "CityBtnAlert", AtTopRight(-14, -16, 52, 52), "ui/icons/alert")
          .node();
  AddPulse(*view.CityBtnAlert, 0.12f);
  view.CityBtnAlert->SetActive(false);

  // Spans 134 to each side of the middle, while the nearest tiles begin at 233 - 61 = 172, so 38
  // stays free on both sides.
  view.ADBtn = AddBlankButton(panel, "ADBtn", AtBottom(18, 268, 136), Hue::Gold);
  Node& face = view.ADBtn->node();
  AddIcon(face, "Film", AtCenter(82, 82, -72, -4), "ui/icons/film");
  AddIcon(face, "Coin", AtCenter(78, 78, 24, -4), "ui/icons/coin");
  view.CoinArrow = AddIcon(face, "CoinArrow", AtCenter(66, 66, 82, -6), "ui/icons/arrow_up");
}

void BuildDebugButtons(MainPanel& view) {
  Node& column = AddColumn(view.node(), "Debug", AtBottomLeft(kEdge, 180, kTile, 0), 12);
  // Replaces the alignment from AddColumn, so that this column stacks upwards from 180 above the
  // bottom.
  column.Get<StackLayout>()->alignment = {0.5f, 0};
  const auto addTile = [&column](std::string name, std::string_view icon) -> Button& {
    Button& tile = AddTile(column, std::move(name), icon, Hue::Grey);
    // Every tile starts hidden, and the stack leaves no gaps for hidden ones.
    tile.SetActive(false);
    return tile;
  };
  view.DebugAddMoneyBtn = addTile("DebugAddMoneyBtn", "ui/icons/coin");
  view.DebugAddDiamondBtn = addTile("DebugAddDiamondBtn", "ui/icons/gem");
  view.FCMButton = addTile("FCMButton", "ui/icons/bell");
  // The handlers here are methods of MainPanelButtons called on the view, so the view has to live
  // as long as the buttons. They hang below its own node.
  view.FCMButton->onClick.Add(&view, &MainPanelButtons::OnClickFCMBtn);
  view.TestDormitoryBtn = addTile("TestDormitoryBtn", "ui/icons/bed");
  view.TestDormitoryBtn->onClick.Add(&view, &MainPanelButtons::OnClickTestDormitoryBtn);
  view.TesLessonBtn = addTile("TesLessonBtn", "ui/icons/flask");
  view.TesLessonBtn->onClick.Add(&view, &MainPanelButtons::OnClickTestLessonBtn);
  view.TestPortalBtn = addTile("TestPortalBtn", "ui/icons/gate");
}

}  // namespace

void BuildMainScreen(GameScene& scene) {
  Node& node = AddNode(scene.Canvas(Layer::Hud), "MainPanel");
  auto& view = node.Add<MainPanel>();
  // Sits on the panel's own node, whereas the controllers of the area windows are added to
  // scene.controllers.
  node.Add<screens::MainPanelController>();
  scene.hub->AddView(view);

  BuildBanner(scene, view);
  BuildOffers(view);
  BuildTools(view);
  BuildBoostBadge(view);
  BuildDock(view);
  BuildDebugButtons(view);
}

}  // namespace scenes
