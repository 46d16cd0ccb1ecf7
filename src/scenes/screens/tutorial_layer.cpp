/*
 * Builds the tutorial layer: two shadows, a cover that blocks taps, a pointing hand and a dialogue
 * box with a talking figure. The parts are added from back to front and start hidden, and
 * UserGuidePanel holds the handles to show them. The view and Speaker share one typewriter, which
 * Speaker checks each frame to move the mouth and to show the arrow.
 */
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/time/time.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/string_displayer.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/screens/screen_builders.h"
#include "screens/tutorial/user_guide_controller.h"
#include "screens/tutorial/user_guide_panel.h"

namespace scenes {
using namespace engine;
using screens::UserGuidePanel;

namespace {

constexpr float kBoxWidth = 892;
constexpr float kBoxHeight = 290;
constexpr float kHeadmasterScale = 0.8f;

// Keeps the headmaster alive: he pops up with the box, breathes, blinks, and talks while his line
// is being typed.
class Speaker : public Component {
 public:
  // Stops a pop that is still running, which would otherwise fight the new one over the scale.
  // OutBack overshoots full size a little before settling. Only the box itself is touched, so the
  // handles below need not be set yet.
  void OnEnable() override {
    KillTweens(&node());
    node().SetScale(0.8f);
    TweenScale(node(), 1, 0.25f).SetEase(Ease::OutBack);
  }

  void LateUpdate() override {
    // Answers how far the current cycle has run, from 0 up to but not including 1. At 7 seconds
    // with a period of 3.1, 0.8 is left over and the phase is about 0.26. The division stays in
    // double so that a long session doesn't make the motion coarse.
    const auto phase = [](double periodSeconds) {
      return static_cast<float>(std::fmod(Time::Now(), periodSeconds) / periodSeconds);
    };
    const bool isTalking = !typewriter->IsFinish();
    // While he talks the mouth is open for half of each 0.22 seconds. The eyes close for a
    // twentieth of 3.1 seconds, about 0.16, whether he talks or not.
    mouth->SetActive(isTalking && phase(0.22) < 0.5f);
    blink->SetActive(phase(3.1) < 0.05f);
    // Sets the scale anew each frame, so a scale given to the figure elsewhere doesn't last. The
    // height swings by 1.2 percent, and a full sine wave ends where it began, so the loop has no
    // jump.
    figure->SetScale(Vec2{1, 1 + 0.012f * std::sin(2 * kPi * phase(2.4))} * kHeadmasterScale);
    // Half a sine wave makes the steam fully clear at both ends of its cycle, which hides its jump
    // from 16 back to 0.
    steam->SetAlpha(std::sin(kPi * phase(1.8)));
    steam->node().SetLocalPosition({0, 16 * phase(1.8)});
    next->SetActive(!isTalking);
  }

  Handle<foundation::StringDisplayer> typewriter;
  Handle<Node> figure, mouth, blink, next;
  Handle<Image> steam;
};

// At its own size, with its own pivot on the parent's.
Image& AddCutout(Node& parent, std::string name, std::string_view sprite) {
  Image& image = parent.AddChild(std::move(name)).Add<Image>(sprite);
  image.raycastTarget = false;
  image.SetNativeSize();
  return image;
}

// A cover of the whole parent. With stopsTaps false it only tints, and taps reach what lies below.
Node& AddCover(Node& parent, std::string name, Color color, bool stopsTaps) {
  Image& cover = AddImage(parent, std::move(name), Inset(), {}, color);
  cover.raycastTarget = stopsTaps;
  cover.SetActive(false);
  return cover.node();
}

void BuildHands(UserGuidePanel& view) {
  // The extra parent gives the hand a place of its own, so the hand can move relative to it. Only
  // the hand is switched off; its place stays active.
  view.Hand = view.node().AddChild("HandPlace").AddChild("Hand");
  view.BottomHand = AddCutout(*view.Hand, "BottomHand", "guide/hands/from_below");
  view.TopHand = AddCutout(*view.Hand, "TopHand", "guide/hands/from_above");
  view.Hand->SetActive(false);
}

void BuildDialogue(UserGuidePanel& view) {
  view.Dialog = AddNode(view.node(), "Dialog");
  Node& box = AddNode(*view.Dialog, "Box", AtBottom(24, kBoxWidth, kBoxHeight));
  auto& speaker = box.Add<Speaker>();

  // He stands behind the paper, to one side of whatever the camera shows.
  Node& figure = AddNode(box, "Headmaster", At(164, 24, 0, 0));
  AddCutout(figure, "Body", "guide/headmaster/body");
  speaker.figure = figure;
  speaker.blink = AddCutout(figure, "Blink", "guide/headmaster/blink").node();
  speaker.mouth = AddCutout(figure, "Mouth", "guide/headmaster/mouth").node();
  speaker.steam = AddCutout(figure, "Steam", "guide/headmaster/steam");

  AddImage(box, "Paper", Inset(), "ui/frames/window");
  Node& plate =
      AddImage(box, "NamePlate", AtTopRight(40, -34, 500, 72), "ui/frames/plate", kPlum).node();
  view.Title = AddCaption(plate, "Title", Inset(20, 6, 20, 6), TitleText(32), "guide_name");
  view.Content =
      AddLabel(box, "Content", Inset(48, 56, 84, 40), InkText(36).Left().Top().Wrapped());
  view.mStringDisplayer = view.Content->node().Add<foundation::StringDisplayer>();
  speaker.typewriter = view.mStringDisplayer;
  speaker.next = AddIcon(box, "Next", AtBottomRight(26, 36, 56, 56), "ui/icons/arrow_right").node();
  speaker.next->Get<Image>()->color = kGold;
  AddPulse(*speaker.next, 0.14f);

  // Added after the box, so it lies on top and takes taps anywhere in the dialogue.
  view.BigButton = AddTapArea(*view.Dialog, "BigButton");
  view.Dialog->SetActive(false);
}

}  // namespace

void BuildTutorialLayer(GameScene& scene) {
  auto& view = AddNode(scene.Canvas(Layer::Tutorial), "UserGuidePanel").Add<UserGuidePanel>();
  scene.hub->AddView(view);
  scene.controllers->AddChild("UserGuideController").Add<screens::UserGuideController>();

  view.ShadowMask = AddCover(view.node(), "ShadowMask", kInk.WithAlpha(0.1f), false);
  view.ShadowMask_ui = AddCover(view.node(), "ShadowMask_ui", kInk.WithAlpha(0.55f), false);
  // Invisible, yet it stops taps. Whatever is put into ButtonHolder lies above this cover and can
  // still be tapped, and it disappears along with the cover.
  view.BlockClickMask = AddCover(view.node(), "BlockClickMask", kClear, true);
  view.ButtonHolder = view.BlockClickMask->AddChild("ButtonHolder");
  BuildHands(view);
  BuildDialogue(view);
}

}  // namespace scenes
