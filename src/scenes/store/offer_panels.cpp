/*
 * Builds the windows for two packages and two piggy banks. AddOfferWindow makes the frame they
 * share, fills the fields common to both kinds of view and returns the nodes that the rest is
 * built on. A package then gets its remaining time, one row of rewards and a buy button. A piggy
 * bank gets arrows, three rows and an explanatory popup. Windows of one kind differ just in their
 * type and their OfferLook.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/store/store_builders.h"
#include "scenes/store/store_parts.h"
#include "store/offers/package_panel.h"
#include "store/offers/piggy_bank_panel.h"
#include "store/screen/store_buy_btn_text.h"

namespace scenes {
namespace {

using namespace engine;

// The description starts 10 below the stage and ends at 506, and the callers place their first row
// at 516 by a plain number. Changing this height means moving those rows too.
constexpr float kStageHeight = 400;

// Holds bare pointers to text, so the strings must outlive the call that builds the window. The
// literals passed below do.
struct OfferLook {
  const char* name;
  const char* picture;
  Color backdrop;
};

struct OfferWindow {
  Node& body;
  Node& stage;
  Node& picture;
};

// A window with the goods afloat on a lit stage, and the description under it.
OfferWindow AddOfferWindow(store::OfferPanel& view, const OfferLook& look, float height) {
  const PanelWindow window = AddWindow(view.node(), height);
  view.Title = window.title;
  view.CloseBtn = window.close;
  view.Desc =
      AddLabel(window.body, "Desc", AcrossTop(kStageHeight + 10, 96, 16), InkText(29).Wrapped());

  Node& stage =
      AddImage(window.body, "Stage", AcrossTop(0, kStageHeight), "ui/frames/plate", look.backdrop)
          .node();
  Node& light = AddNode(stage, "Light", Inset(6));
  // Cuts the 820 wide rays off at the light's box, which is 6 smaller than the stage on each side,
  // so the plate's edge stays uncovered.
  light.Add<Mask>();
  AddRays(light, "Rays", AtCenter(820, 820), kCream.WithAlpha(0.65f));
  Node& picture = AddIcon(stage, "Icon", AtCenter(396, 372), look.picture).node();
  picture.Add<Animator>().AddState("Floating", 2.6f).Loop().Pose([&picture](float t) {
    // One whole sine wave in 2.6 seconds moves the picture 7 up and 7 down around the middle and
    // joins up when it loops. The pose sets the position outright, so another offset given to this
    // node would be lost.
    picture.SetLocalPosition({0, 7 * std::sin(2 * kPi * t)});
  });
  view.effect = AddTwinkles(stage, "effect", Inset(50));
  return {window.body, stage, picture};
}

void AddPackagePanel(Node& layer, store::PackageType type, const OfferLook& look) {
  auto& view = AddPanel<store::PackagePanel>(layer, look.name);
  view.type = type;
  const OfferWindow window = AddOfferWindow(view, look, 1000);
  view.Icon = window.picture;
  view.Time = AddPriceTag(window.stage, "Time", At(22, 20, 196, 48), "ui/icons/clock");
  // AddPriceTag returns the label. Its parent is the tag around it, so hiding TimeObj takes the
  // clock along with the text.
  view.TimeObj = view.Time->node().Parent();

  Node& row = AddRow(window.body, "Contents", AcrossTop(516, 200));
  view.rewardItems = AddRewardSlots(row, Inset(0, 20, 0, 16), 5, 150);
  const TextButton buy = AddButton(window.body, "BuyBtn", AtBottom(10, 400, 120), Hue::Green);
  view.BuyBtn = buy.button;
  view.BuyBtnText = buy.label;
  view.BuyBtnText->node().SetName("BuyBtnText");
}

struct FillUpRow {
  Label& caption;
  std::vector<Handle<store::RewardItem>> slots;
};

// Puts a caption on the left and four reward slots on the right of one strip. The strip's node
// gets the name with "Row" added, which leaves the plain name to the caption.
FillUpRow AddFillUpRow(Node& body, const std::string& name, float top) {
  Node& row = AddRow(body, name + "Row", AcrossTop(top, 124), kLilac);
  return {AddLabel(row, name, AtLeft(24, 290, 108), NoteText(27).Bold().Left().Wrapped()),
          AddRewardSlots(row, AtRight(12, 440, 104), 4, 110)};
}

// Everything hangs on the popup node, so switching that one node shows or hides the shade, the
// note and the tap area together.
void AddPiggyPopup(store::PiggyBankPanel& view) {
  view.popup = AddNode(view.node(), "popup");
  AddShade(*view.popup);
  Node& note =
      AddImage(*view.popup, "Note", AtCenter(700, 300, 0, 10), "ui/frames/plate", kCream).node();
  AddIcon(note, "Info", AtTop(-36, 80, 80), "ui/icons/info");
  view.popupDesc1 = AddLabel(note, "popupDesc1", AcrossTop(52, 110, 36), InkText(32).Wrapped());
  view.popupDesc2 = AddLabel(note, "popupDesc2", AcrossBottom(26, 110, 36), NoteText(30).Wrapped());
  view.PopupBtn = AddTapArea(*view.popup, "PopupBtn");
}

void AddPiggyBankPanel(Node& layer, store::PiggyBankType type, const OfferLook& look) {
  auto& view = AddPanel<store::PiggyBankPanel>(layer, look.name);
  view.type = type;
  const OfferWindow window = AddOfferWindow(view, look, 1250);
  // Added ahead of the arrows, so they come after it among the stage's children and are not
  // covered by its tap area.
  view.PigBtn = AddTapArea(window.stage, "PigBtn");
  AddIcon(view.PigBtn->node(), "Info", AtTopRight(20, 20, 60, 60), "ui/icons/info");
  view.LeftBtn = AddIconButton(window.stage, "LeftBtn", AtLeft(20, 100, 100), "ui/icons/arrow_left",
                               Hue::Blue);
  view.RightBtn = AddIconButton(window.stage, "RightBtn", AtRight(20, 100, 100),
                                "ui/icons/arrow_right", Hue::Blue);

  // The three strips run from 516 to 700, 714 to 838 and 850 to 974. A change in one height has to
  // be carried on to the tops below it.
  Node& contents = AddRow(window.body, "Contents", AcrossTop(516, 184));
  view.rewardItems = AddRewardSlots(contents, Inset(0, 18, 0, 14), 6, 150);
  const FillUpRow perClassroom = AddFillUpRow(window.body, "SmallDesc1", 714);
  view.SmallDesc1 = perClassroom.caption;
  view.Desc1RewardItems = perClassroom.slots;
  const FillUpRow perCity = AddFillUpRow(window.body, "SmallDesc2", 850);
  view.SmallDesc2 = perCity.caption;
  view.Desc2RewardItems = perCity.slots;

  view.BuyBtnTitle = AddBuyButton(window.body, AtBottom(6, 400, 120));
  // AddBuyButton returns the component that holds the button, so the view takes both from the same
  // object.
  view.BuyBtn = view.BuyBtnTitle->BuyBtn;
  AddPiggyPopup(view);
}

}  // namespace

// The two calls differ in type, name, picture and backdrop. The name becomes the name of the
// panel's node.
void BuildPackagePanels(GameScene& scene) {
  Node& layer = scene.Canvas(Layer::Panels);
  AddPackagePanel(layer, store::PackageType::newbie,
                  {"NewbiePackagePanel", "store/goods/package_newbie", kSky});
  AddPackagePanel(layer, store::PackageType::legendary,
                  {"LegendaryPackagePanel", "store/goods/package_legendary", kPlum});
}

void BuildPiggyBankPanels(GameScene& scene) {
  Node& layer = scene.Canvas(Layer::Panels);
  AddPiggyBankPanel(layer, store::PiggyBankType::purple,
                    {"PurplePiggyBankPanel", "store/goods/piggy_purple", kTeal});
  AddPiggyBankPanel(layer, store::PiggyBankType::yellow,
                    {"YellowPiggyBankPanel", "store/goods/piggy_yellow", kLightPlum});
}

}  // namespace scenes
