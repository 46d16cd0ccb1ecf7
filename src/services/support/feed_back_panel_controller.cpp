/*
 * Translates the feedback widget's labels once in Awake and then follows the widget's events. Show
 * and Hide only pass the request on; the dark background is switched when the widget reports that
 * it has opened or closed. The background therefore also goes away when the widget closes without
 * a call to Hide.
 */
#include "services/support/feed_back_panel_controller.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"
#include "platform/feedback/feedback_widget.h"
#include "services/analytics/analytics.h"

namespace services {

using engine::Log;
using foundation::GameConfig;
using platform::FeedbackWidget;

void FeedBackPanelController::Awake() {
  // Registration comes before the subscriptions because the background handlers are static and
  // reach this object through Instance().
  RegisterInstance();
  Title->SetText(GameConfig::GetTranslation("feedback_title"));
  Desc->SetText(GameConfig::GetTranslation("feedback_desc"));
  ScreenShotText->SetText(GameConfig::GetTranslation("feedback_screenshot"));
  FeedbackWidget::OnSent().AddUnique(this, &ReportSent);
  FeedbackWidget::OnClosed().AddUnique(this, &HideBlackBg);
  // The handlers take no object, so "this" serves only as the owner of the subscription.
  FeedbackWidget::OnOpened().AddUnique(this, &ShowBlackBg);
}

void FeedBackPanelController::Start() { Log::Info("FeedBackPanelController Start"); }

void FeedBackPanelController::Show() { widget->Show(); }

void FeedBackPanelController::Hide() { widget->Hide(); }

void FeedBackPanelController::ShowBlackBg() {
  Log::Info("ShowBlackBg");
  Instance()->BlackBg->SetActive(true);
}

void FeedBackPanelController::HideBlackBg() {
  Log::Info("HideBlackBg");
  Instance()->BlackBg->SetActive(false);
}

void FeedBackPanelController::ReportSent() {
  Log::Info("Feedback sent");
  Analytics::CreateEvent("ui_setting_feedback_send").Send();
}

}  // namespace services
