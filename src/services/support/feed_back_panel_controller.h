// Fits the feedback widget into the game: translates its labels, dims the game behind it and
// reports what is sent.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace platform {
class FeedbackWidget;
}  // namespace platform

namespace services {

class FeedBackPanelController : public engine::Component,
                                public engine::Singleton<FeedBackPanelController> {
 public:
  void Awake() override;
  void Start() override;

  void Show();
  void Hide();
  static void ShowBlackBg();
  static void HideBlackBg();

  engine::Handle<platform::FeedbackWidget> widget;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Desc;
  engine::Handle<engine::Label> ScreenShotText;
  engine::Handle<engine::Node> BlackBg;

 private:
  static void ReportSent();
};

}  // namespace services
