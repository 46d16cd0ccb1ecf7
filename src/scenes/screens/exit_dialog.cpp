/*
 * Builds the dialog that asks whether to leave the game, and fills the view's fields with its
 * title, text and two buttons.
 */
#include "foundation/hub/game_canvas_manager.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/screens/screen_builders.h"
#include "screens/exit/exit_controller.h"

namespace scenes {
using namespace engine;

void BuildExitDialog(GameScene& scene) {
  auto& view = AddPanel<screens::ExitPanel>(scene.Canvas(Layer::Popups), "ExitPanel");
  scene.controllers->Add<screens::ExitController>();
  scene.hub->AddView(view);
  AddShade(view.node());
  // There is no close button, so the window itself offers just the two answers below.
  const PanelWindow window =
      AddWindow(view.node(), 580, {.titleName = "PanelTitle", .closable = false, .width = 760});
  view.PanelTitle = window.title;
  AddFramedIcon(window.body, "Icon", AtTop(0, 160, 160), "ui/icons/moon", kPlum);
  // Starts 16 below the icon, which ends at 160.
  view.Desc = AddLabel(window.body, "Desc", AcrossTop(176, 150, 20), NoteText(32).Wrapped());

  const TextButton leave =
      AddButton(window.body, "ExitBtn", AtBottomLeft(10, 0, 320, 110), Hue::Red);
  view.ExitBtn = leave.button;
  view.ExitBtnTitle = leave.label;
  const TextButton stay =
      AddButton(window.body, "NoExitBtn", AtBottomRight(10, 0, 320, 110), Hue::Green);
  view.NoExitBtn = stay.button;
  view.NoExitBtnTitle = stay.label;
}

}  // namespace scenes
