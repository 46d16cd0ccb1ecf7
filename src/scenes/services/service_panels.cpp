/*
 * Builds the invite panel and the feedback form. Their controllers live among the scene's
 * controllers, while their nodes hang on the canvases. The invite buttons are bound here to the
 * controller's methods; the feedback form's controls are only stored, shared out between the
 * controller and the FeedbackForm component.
 */
#include "scenes/services/service_panels.h"

#include "foundation/config/game_config.h"
#include "platform/feedback/feedback_form.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/services/text_box.h"
#include "services/social/invite_panel_controller.h"
#include "services/support/feed_back_panel_controller.h"

namespace scenes {
using namespace engine;
using services::InvitePanelController;

namespace {

constexpr int kFeedbackCharacters = 500;

void BuildInvitePanel(GameScene& scene) {
  auto& controller = scene.controllers->Add<InvitePanelController>();
  Node& panel = AddPanelNode(scene.Canvas(Layer::Panels), "InvitePanel");
  const PanelWindow window = AddWindow(panel, 800, {.titleKey = "invite_title"});
  // The controller gets the whole panel node, window included, as its content.
  controller.content = panel;
  window.close.onClick.Add(&controller, &InvitePanelController::Hide);

  // The rays and the picture are both centred 140 below the top: -10 + 150 and 40 + 100. The
  // caption and the bonus row follow at 276 and 408, so a taller picture means moving those too.
  AddRays(window.body, "Rays", AtTop(-10, 300, 300));
  AddIcon(window.body, "Friends", AtTop(40, 200, 200), "ui/icons/friends");
  AddCaption(window.body, "Desc", AcrossTop(276, 120, 20), NoteText(30).Wrapped(), "invite_desc");
  Node& row = AddRow(window.body, "Bonus", AcrossTop(408, 130), kLilac);
  controller.descContent = AddLabel(row, "descContent", Inset(24, 12, 24, 12), InkText(56));
  AddButton(window.body, "InviteBtn", AtBottom(0, 360, 110), Hue::Green, "invite_btn")
      .button.onClick.Add(&controller, &InvitePanelController::OnClickInvite);
}

// The controller gets the title, the texts and the dark background, while the form component gets
// the window, the message box and the buttons. The controller reaches the form through its widget
// field.
void BuildFeedbackForm(GameScene& scene) {
  auto& controller = scene.controllers->Add<services::FeedBackPanelController>();
  Node& root = AddNode(scene.Canvas(Layer::Popups), "FeedbackForm");
  // Made before the window so that it lies behind it. It is hidden on its own; the rest of the
  // form is not hidden here.
  controller.BlackBg = AddImage(root, "BlackBg", Inset(), "", kInk.WithAlpha(0.6f)).node();
  controller.BlackBg->SetActive(false);

  auto& form = root.Add<platform::FeedbackForm>();
  const PanelWindow window = AddWindow(root, 980);
  controller.widget = form;
  controller.Title = window.title;
  form.Window = window.frame;
  form.CloseBtn = window.close;

  AddIcon(window.body, "Icon", At(6, 0, 110, 110), "ui/icons/chat");
  controller.Desc =
      AddLabel(window.body, "Desc", At(140, 0, 620, 110), NoteText(30).Left().Wrapped());
  // The hint is translated once, while the form is built. The box ends at 126 + 456 = 582, 20
  // above the screenshot row.
  form.Message = AddTextBox(window.body, "Message", AcrossTop(126, 456),
                            foundation::GameConfig::GetTranslation("feedback_hint"), true);
  form.Message->characterLimit = kFeedbackCharacters;

  Node& row = AddRow(window.body, "ScreenShot", AcrossTop(602, 120));
  controller.ScreenShotText =
      AddLabel(row, "ScreenShotText", Inset(28, 8, 130, 8), InkText(30).Left().Wrapped());
  form.ScreenShotBtn = AddBlankButton(row, "ScreenShotBtn", AtRight(18, 88, 88), Hue::Cream);
  // A child of the button, so it moves and hides with it. The bottom inset is 8 larger than the
  // top one, which puts the tick 4 above the button's middle.
  form.ScreenShotTick =
      AddIcon(form.ScreenShotBtn->node(), "ScreenShotTick", Inset(12, 8, 12, 16), "ui/icons/tick")
          .node();
  form.ScreenShotTick->SetActive(false);
  form.SendBtn =
      AddButton(window.body, "SendBtn", AtBottom(0, 360, 110), Hue::Green, "feedback_send");
}

}  // namespace

void BuildServicePanels(GameScene& scene) {
  BuildInvitePanel(scene);
  BuildFeedbackForm(scene);
}

}  // namespace scenes
