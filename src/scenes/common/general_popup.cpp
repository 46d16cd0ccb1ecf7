/*
 * Lays out a popup with a title, a text on paper and a row of answers under it. Five buttons share
 * three places: left and right each hold a yes and a no on top of each other, and the middle holds
 * a yes. All are handed to the popup as they are built, with none hidden here.
 */
#include "scenes/common/general_popup.h"

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/hub/general_popup_panel.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {

using namespace engine;

void BuildGeneralPopup(GameScene& scene) {
  auto& popup =
      AddPanel<foundation::GeneralPopupPanel>(scene.Canvas(Layer::Popups), "GeneralPopupPanel");
  AddShade(popup.node());
  const PanelWindow window = AddWindow(popup.node(), 600);
  popup.Title = window.title;
  popup.CloseBtn = window.close;
  // Leaves 144 free at the bottom. The buttons reach up to 4 + 112 = 116 there, so 28 remain
  // between them and the paper.
  Node& paper = AddRow(window.body, "Paper", Inset(0, 0, 0, 144));
  popup.Content = AddLabel(paper, "Content", Inset(32), InkText(34).Wrapped());

  // The side is -1, 0 or 1. The outer buttons span 26 to 366 on either side of the middle; the
  // middle one spans -170 to 170 and overlaps both, so it suits a single answer. The button and
  // its title go straight into the popup's fields.
  const auto addAnswer = [&window](const char* name, Hue hue, float side, Handle<Button>& button,
                                   Handle<Label>& title) {
    const TextButton answer = AddButton(window.body, name, AtBottom(4, 340, 112, side * 196), hue);
    button = answer.button;
    title = answer.label;
  };
  addAnswer("LeftYesBtn", Hue::Green, -1, popup.LeftYesBtn, popup.LeftYesBtnTitle);
  addAnswer("MidYesBtn", Hue::Green, 0, popup.MidYesBtn, popup.MidYesBtnTitle);
  addAnswer("RightYesBtn", Hue::Green, 1, popup.RightYesBtn, popup.RightYesBtnTitle);
  addAnswer("LeftNoBtn", Hue::Red, -1, popup.LeftNoBtn, popup.LeftNoBtnTitle);
  addAnswer("RightNoBtn", Hue::Red, 1, popup.RightNoBtn, popup.RightNoBtnTitle);
  scene.hub->AddView(popup);
}

}  // namespace scenes
