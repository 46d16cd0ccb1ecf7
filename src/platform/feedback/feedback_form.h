// The desktop's feedback widget. Sending saves the text, and a picture of the game if the player
// wants one, as "feedback-N" in the player's folder, and a dialog says where.
#pragma once

#include "engine/fwd.h"
#include "platform/feedback/feedback_widget.h"

namespace platform {

class FeedbackForm : public FeedbackWidget {
 public:
  void Awake() override;
  void Update() override;
  // Ahead of the panels, to have the back key first.
  int ExecutionOrder() const override { return -1; }
  void Show() override;
  void Hide() override;

  engine::Handle<engine::Node> Window;
  engine::Handle<engine::TextField> Message;
  engine::Handle<engine::Button> ScreenShotBtn;
  // Shown while a picture is wanted.
  engine::Handle<engine::Node> ScreenShotTick;
  engine::Handle<engine::Button> SendBtn;
  engine::Handle<engine::Button> CloseBtn;

 private:
  void Send();
  void RefreshSendBtn();
};

}  // namespace platform
