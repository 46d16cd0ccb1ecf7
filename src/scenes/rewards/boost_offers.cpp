/*
 * Builds the offers of boosts: a side bar on the main screen's layer and a window among the
 * panels. AddOffer() makes the button and status texts of one offer, and AddCountdown() and
 * AddEffectBadge() then add to that same struct. Both views are handed to the hub before the
 * controller is added.
 */
#include "foundation/hub/game_canvas_manager.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "scenes/game_scene.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/rewards/showcase.h"

namespace scenes {
namespace {

using namespace engine;
using rewards::ADPopup;

constexpr char kShipPicture[] = "world/transport/ship";
constexpr char kTeacherPicture[] = "rewards/pictures/quick_teacher";
constexpr float kEdge = 16;
constexpr float kTileWidth = 148;
constexpr float kOfferHeight = 156;

// Rows count upwards from the bottom, with 20 between them: row 0 stands at 200, row 1 at 376 and
// row 2 at 552.
Box PlaceOf(int row) {
  return AtBottomRight(kEdge, 200 + static_cast<float>(row) * (kOfferHeight + 20), kTileWidth,
                       kOfferHeight);
}

ADPopup::Offer AddOffer(Node& bar, const std::string& name, int row, std::string_view picture) {
  ADPopup::Offer offer;
  offer.Btn = AddBlankButton(bar, name + "Btn", PlaceOf(row), Hue::Gold);
  // The tile keeps its gold while the button is disabled.
  offer.Btn->greyWhenDisabled = false;
  offer.Btn->SetActive(false);
  Node& tile = offer.Btn->node();
  offer.canvas = tile.Add<Canvas>();
  AddPulse(AddIcon(tile, "Picture", AtTop(2, 128, 112), picture).node(), 0.04f);
  AddIcon(tile, "Film", At(-18, -18, 60, 60), "ui/icons/film");

  // Hangs to the left of the tile: it starts 170 out and is 160 wide, which leaves a gap of 10.
  // The three lines of 30 below fill its height of 90.
  Node& status = AddNode(tile, name + "LeftTimeObj", AtLeft(-170, 160, 90));
  status.SetActive(false);
  offer.LeftTimeObj = status;
  offer.LeftTimeName = AddLabel(status, name + "LeftTimeName", AcrossTop(0, 30), OutlinedText(22));
  offer.Status = AddLabel(status, name + "Status", AcrossTop(30, 30), OutlinedText(22));
  offer.LeftTimeValue =
      AddLabel(status, name + "LeftTimeValue", AcrossTop(60, 30), OutlinedText(22));
  return offer;
}

// Needs an offer whose button is already made, since the bar lies on that tile, 148 - 2 * 14 = 120
// wide. The countdown component shares the bar's node.
void AddCountdown(ADPopup::Offer& offer, const std::string& name) {
  Bar& bar = AddBar(offer.Btn->node(), name + "Scrollbar", AcrossBottom(18, 24, 14), Hue::Green);
  offer.countdown = bar.node().Add<rewards::CountdownBar>();
  offer.countdown->Scrollbar = bar;
}

// It takes the place of the offer's button, which is away while the effect runs.
void AddEffectBadge(Node& bar, ADPopup::Offer& offer, const std::string& name, int row,
                    std::string_view picture) {
  // The row has to be the one given to AddOffer() for this offer, or the badge would stand
  // somewhere else.
  Node& badge = AddNode(bar, name + "Obj", PlaceOf(row));
  AddRays(badge, "Rays", AtTop(-30, 180, 180));
  AddIcon(badge, "Picture", AtTop(0, 132, 116), picture);
  Node& pill = AddPill(badge, "Pill", AcrossBottom(0, 42, 8));
  offer.EffectLeftTime =
      AddLabel(pill, name + "LeftTime", Inset(8, 0, 8, 0), InkText(26).Colored(kMint));
  offer.EffectObj = badge;
  // Starts hidden, as the offer's button does.
  badge.SetActive(false);
}

void BuildSideBar(GameScene& scene) {
  Node& bar = AddNode(scene.Canvas(Layer::Hud), "ADPopup");
  auto& view = bar.Add<ADPopup>();
  // Bus gets a countdown and no badge, Checkouts a badge and no countdown, and Shops both. The
  // fields for the absent parts are not filled here.
  view.Bus = AddOffer(bar, "Bus", 0, kShipPicture);
  AddCountdown(view.Bus, "Bus");
  view.Shops = AddOffer(bar, "Shops", 1, kTeacherPicture);
  AddCountdown(view.Shops, "Shops");
  AddEffectBadge(bar, view.Shops, "Teacher", 1, kTeacherPicture);
  view.Checkouts = AddOffer(bar, "Checkouts", 2, "ui/icons/gate");
  AddEffectBadge(bar, view.Checkouts, "Portal", 2, "ui/icons/gate");
  scene.hub->AddView(view);
}

void BuildWindow(GameScene& scene) {
  auto& view = AddPanel<rewards::ADPopupWindow2>(scene.Canvas(Layer::Panels), "ADPopupWindow2");
  // The window is built with the ship in it. Fill() comes before the fields that are particular to
  // this view, which are the picture, the two sprites it can choose from and the value on the
  // prize's pill.
  const OfferWindow window = AddOfferWindow(view.node(), kSky, kShipPicture);
  window.Fill(view);
  view.MainImage = window.picture;
  view.ShipSprite = Sprite(kShipPicture);
  view.TeacherSprite = Sprite(kTeacherPicture);
  Node& pill = AddPill(window.prize, "Pill", Inset());
  view.Value = AddLabel(pill, "Value", Inset(24, 0, 24, 0), InkText(46).Colored(kGold));
  scene.hub->AddView(view);
}

}  // namespace

void BuildBoostOffers(GameScene& scene) {
  BuildSideBar(scene);
  BuildWindow(scene);
  scene.controllers->Add<rewards::ADPopupController>();
}

}  // namespace scenes
