#include "screens/main/main_panel_buttons.h"

#include <utility>

#include "campus/cities/city_panel2_controller.h"
#include "campus/research/diamond_upgrade_panel_controller.h"
#include "campus/wallet/wallet.h"
#include "engine/ui/button.h"
#include "foundation/sound/sound_controller.h"
#include "screens/classroom/lesson_panel_controller.h"
#include "screens/dormitory/enrollment_panel_controller.h"
#include "screens/main/main_panel.h"
#include "screens/stats/stats_panel_controller.h"
#include "services/analytics/analytics.h"
#include "services/social/invite_panel_controller.h"
#include "services/support/feed_back_panel_controller.h"

namespace screens {
using namespace engine;
using campus::Wallet;
using services::Analytics;
using Platform = services::AnalyticsEvent::ReportPlatform;

namespace {

// The "itemid" of the raw event "T06".
enum class TracedButton { Store, PiggyBank, Multiplier, Cards, CityMap, Quests };

void PlayOpeningSounds() {
  foundation::PlaySFX(foundation::SFXType::button);
  foundation::PlaySFX(foundation::SFXType::panel);
}

void Report(std::string_view eventName) { Analytics::CreateEvent(eventName).Send(); }

void Report(std::string_view eventName, TracedButton button) {
  Report(eventName);
  Analytics::CreateRawEvent("T06")
      .Record("itemid", static_cast<int>(button))
      .Send(Platform::UPTrace);
}

}  // namespace

void MainPanelButtons::AddBtnEvents(MainPanel& view) {
  const std::pair<Button*, void (*)()> handlers[] = {
      {view.feedbackBtn, OnClickFeedbackBtn},  {view.DiamondUpgradeBtn, OnClickDiamondUpgradeBtn},
      {view.CityBtn, OnClickCityBtn},          {view.AttributeBtn, OnClickAttributeBtn},
      {view.InviteBtn, OnClickInvitePanelBtn},
  };
  for (const auto& [button, handler] : handlers) button->onClick.AddUnique(&view, handler);
}

void MainPanelButtons::OnClickFeedbackBtn() {
  services::FeedBackPanelController::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_feedback_click");
}

void MainPanelButtons::OnClickDiamondUpgradeBtn() {
  campus::DiamondUpgradePanelController::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_research_click");
}

void MainPanelButtons::OnClickCityBtn() {
  campus::CityPanel2Controller::Instance()->Show();
  PlayOpeningSounds();
  Report("ui_city_click", TracedButton::CityMap);
}

void MainPanelButtons::OnClickAttributeBtn() {
  StatsPanelController::Instance()->Show();
  PlayOpeningSounds();
}

void MainPanelButtons::OnClickInvitePanelBtn() {
  Report("invite_icon_click");
  services::InvitePanelController::Instance()->Show();
}

void MainPanelButtons::OnClickDebugAddMoney() {
  Wallet::AddMoney(10, true);
  Wallet::AddMoney(Wallet::Money() * 10000, true);
}

void MainPanelButtons::OnClickDebugAddDiamond() {
  Wallet::AddDiamond(10, true);
  Wallet::AddDiamond(Wallet::Diamond() * 100, true);
}

void MainPanelButtons::OnClickTestLessonBtn() {
  LessonPanelController::Instance()->Open(0);
  PlayOpeningSounds();
}

void MainPanelButtons::OnClickTestDormitoryBtn() {
  EnrollmentPanelController::Instance()->Show();
  PlayOpeningSounds();
}

}  // namespace screens
