// The panels that come unasked: the offline earnings, a compensation, and the no-ad dialog.

#include "engine/animation/animator.h"
#include "foundation/config/translate_text_util.h"
#include "foundation/hub/game_canvas_manager.h"
#include "rewards/ads/ad_not_ready.h"
#include "rewards/compensation/upgrade_manager.h"
#include "rewards/notifications/register_notification_controller.h"
#include "rewards/offline/offline_panel_controller.h"
#include "scenes/common/masks.h"
#include "scenes/game_scene.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/rewards/showcase.h"

namespace scenes {
namespace {

using namespace engine;

constexpr Color kNight = Color::Hex(0x2f3a86);
constexpr float kHourglassSeconds = 1.4f;

TextLook MessageText() { return NoteText(30).Colored(kInk).Wrapped(); }

// The animator sits on the disc but turns the glass alone, so the disc stays still. A pose's t
// runs from 0 to 1, so half-way the glass is at -180, and the end at -360 meets the start without
// a jump. The captured glass is a child of the disc, which also holds the animator, so the
// reference stays good after this call.
Node& AddHourglass(Node& button) {
  Node& disc =
      AddImage(button, "ADLoadingObj", AtTopRight(-12, -22, 68, 68), "ui/frames/disc", kInk).node();
  Node& glass = AddIcon(disc, "Hourglass", Inset(10), "ui/icons/hourglass").node();
  disc.Add<Animator>().AddState("Turning", kHourglassSeconds).Loop().Pose([&glass](float t) {
    glass.SetRotation(-360 * t);
  });
  // Starts hidden and waits for the holder of the returned node to show it.
  disc.SetActive(false);
  return disc;
}

}  // namespace

void BuildOfflinePanel(GameScene& scene) {
  auto& view = AddPanel<rewards::OfflineView>(scene.Canvas(Layer::Panels), "OfflineView");
  // It may open over another panel.
  AddShade(view.node()).SetAlpha(0.3f);
  const PanelWindow window =
      AddWindow(view.node(), 930, {.closeName = "CornerBtn", .closable = false});
  view.Title = window.title;
  AddShowcase(window.body, AcrossTop(0, 360), kNight, "rewards/pictures/night");
  view.Desc = AddLabel(window.body, "Desc", AcrossTop(372, 100, 20), MessageText());
  Node& away = AddRow(window.body, "Away", AtTop(478, 420, 64), kLilac);
  AddIcon(away, "Clock", AtLeft(10, 52, 52), "ui/icons/clock");
  view.HasLeftTime = AddLabel(away, "HasLeftTime", Inset(70, 0, 24, 0), InkText(32).Colored(kPlum));
  view.Coin = AddPriceTag(window.body, "Coin", AtTop(562, 420, 90));

  // The collect button is this panel's CloseBtn. The window's own corner is named CornerBtn and is
  // not handed to the view, so the two names do not clash.
  view.CloseBtn = AddButton(window.body, "CloseBtn", AtBottomLeft(0, 4, 320, 116), Hue::Green,
                            "offline_collect");
  const TextButton ad = AddAdButton(window.body, "ADBtn", AtBottomRight(0, 4, 428, 116));
  view.ADBtn = ad;
  view.ADBtnTitle = ad.label;
  view.ADLoadingObj = AddHourglass(ad.button.node());

  scene.hub->AddView(view);
  scene.controllers->Add<rewards::OfflinePanelController>();
  scene.controllers->Add<rewards::RegisterNotificationController>();
}

// Unlike the other two panels here, this one is not registered with the hub and gets no separate
// controller: the manager is a component on the root. The parts to be shown hang under bg, so bg
// can be hidden while the root stays active.
void BuildCompensationPanel(GameScene& scene) {
  Node& root = AddNode(scene.Canvas(Layer::Popups), "UpgradeManager");
  auto& manager = root.Add<rewards::UpgradeManager>();
  manager.bg = AddNode(root, "bg");
  manager.panelBg = AddShade(*manager.bg);
  manager.panelBg->color = kDim;
  const PanelWindow window = AddWindow(*manager.bg, 900, {.closable = false});
  // GetOrAdd, because the title comes from AddWindow and may carry a translator already; the
  // description is a label made here, so a plain Add will do.
  manager.titleTrans = window.title.node().GetOrAdd<foundation::TranslateTextUtil>();
  AddShowcase(window.body, AcrossTop(0, 330), kSky, "rewards/pictures/letter");
  Label& desc = AddLabel(window.body, "Desc", AcrossTop(342, 180, 20), MessageText());
  manager.descTrans = desc.node().Add<foundation::TranslateTextUtil>();
  manager.diamondText =
      AddPriceTag(window.body, "diamondText", AtTop(534, 400, 84), "ui/icons/gem");
  // AddPriceTag answers its label, so the picture is reached through the label's parent by the
  // name "Icon". Renaming or moving that child in the tag would break this lookup.
  manager.diamondImg = manager.diamondText->node().Parent()->Find("Icon")->Get<Image>();
  manager.diamondSprite = Sprite("ui/icons/gem");
  manager.coinSprite = Sprite("ui/icons/coin");
  manager.ReceiveBtn =
      AddButton(window.body, "ReceiveBtn", AtBottom(4, 400, 116), Hue::Green, "compensation_btn");
}

void BuildNoAdDialog(GameScene& scene) {
  auto& view = AddPanel<rewards::ADNotReadyPanel>(scene.Canvas(Layer::Popups), "ADNotReadyPanel");
  AddShade(view.node());
  const PanelWindow window =
      AddWindow(view.node(), 720, {.titleName = "PanelTitle", .closable = false, .width = 720});
  view.PanelTitle = window.title;
  AddPulse(AddIcon(window.body, "Picture", AtTop(6, 280, 280, 22), "rewards/pictures/dozing_ball")
               .node(),
           0.02f);
  view.Desc = AddLabel(window.body, "Desc", AcrossTop(296, 164, 16), MessageText());
  // No text key is given, so the wording has to come through BtnTitle.
  const TextButton ok = AddButton(window.body, "Btn", AtBottom(4, 340, 112), Hue::Blue);
  view.Btn = ok;
  view.BtnTitle = ok.label;
  scene.hub->AddView(view);
  scene.controllers->Add<rewards::ADNotReadyController>();
}

}  // namespace scenes
