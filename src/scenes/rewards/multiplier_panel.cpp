/*
 * Builds the panel that shows the current multiplier, a time and the steps towards the highest
 * factor, with an ad button below. BuildMultiplierPanel fills the view's handles, partly through
 * AddSteps and AddPlayButton, and only then registers the view with the hub and adds its
 * controller.
 */
#include <fmt/format.h>

#include "foundation/hub/game_canvas_manager.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "scenes/game_scene.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/rewards/showcase.h"

namespace scenes {
namespace {

using namespace engine;
using rewards::ADPanel;

constexpr float kTrackWidth = 640;

void AddSteps(Node& body, ADPanel& view) {
  Node& row = AddRow(body, "Steps", AcrossTop(526, 176));
  view.scrollBar = AddBar(row, "scrollBar", AtTop(48, kTrackWidth, 40), Hue::Gold);
  for (int step = 0; step < ADPanel::kShownSteps; ++step) {
    // The discs' centres run from one end of the 640 track to the other: the first at 0 - 0.5, so
    // -320, the last at 1 - 0.5, so 320. The cast keeps the division from dropping to 0 for the
    // steps between. At least two steps are needed, as one would divide by zero.
    const float x = kTrackWidth * (static_cast<float>(step) / (ADPanel::kShownSteps - 1) - 0.5f);
    Node& rim = AddImage(row, "Step", AtTop(26, 84, 84, x), "ui/frames/disc", kInk).node();
    AddImage(rim, "Face", Inset(4), "ui/frames/disc", kLightPlum);
    view.Factors[step] =
        AddLabel(rim, fmt::format("Factor{}", step + 1), Inset(6), OutlinedText(32));
  }
  view.MaxFactor = AddLabel(row, "MaxFactor", AcrossBottom(14, 40, 24), NoteText(28).Bold());
}

void AddPlayButton(Node& body, ADPanel& view) {
  // What shows once the last step is reached and the button has gone.
  AddIcon(body, "TopStep", AtBottom(8, 110, 110), "ui/icons/crown");
  const TextButton play = AddAdButton(body, "ADBtn", AtBottom(4, 500, 120), "coinamp_btn");
  view.ADBtn = play;
  // The right 134 are kept clear for the factor: the number takes 14 to 96 from the right edge and
  // the "x" 96 to 130. The number is left-aligned so that it stays against the x.
  PutInBox(play.label.node(), Inset(100, 6, 134, 14));
  Node& face = play.button.node();
  AddLabel(face, "Times", AtRight(96, 34, 70, -4), OutlinedText(44), "x");
  view.ADBtnText = AddLabel(face, "ADBtnText", AtRight(14, 82, 80, -6), OutlinedText(54).Left());
}

}  // namespace

void BuildMultiplierPanel(GameScene& scene) {
  auto& view = AddPanel<ADPanel>(scene.Canvas(Layer::Panels), "ADPanel");
  const PanelWindow window =
      AddWindow(view.node(), 972, {.titleName = "PanelTitle", .closeName = "CloseButton"});
  view.PanelTitle = window.title;
  view.CloseButton = window.close;

  AddShowcase(window.body, At(0, 0, 420, 380), kTeal, "rewards/pictures/cauldron");
  Node& now = AddRow(window.body, "Now", AtTopRight(0, 0, 336, 380), kLilac);
  view.Name = AddLabel(now, "Name", AcrossTop(24, 84, 16), InkText(32).Wrapped());
  view.Factor = AddLabel(now, "Factor", AcrossTop(104, 170, 16), TitleText(130).Colored(kGold));
  view.Time = AddLabel(now, "Time", AcrossBottom(34, 56, 16), InkText(42).Colored(kPlum));
  view.Desc =
      AddLabel(window.body, "Desc", AcrossTop(392, 122, 20), NoteText(30).Colored(kInk).Wrapped());
  AddSteps(window.body, view);
  AddPlayButton(window.body, view);

  scene.hub->AddView(view);
  scene.controllers->Add<rewards::ADPanelController>();
}

}  // namespace scenes
