#include "app/panel_roster.h"

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/hub/general_popup_panel.h"
#include "foundation/sound/sound_controller.h"
#include "services/play_time/game_time_helper.h"
#include "services/update/force_update_controller.h"

// campus/
#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_controller.h"
#include "campus/research/diamond_upgrade_panel.h"
#include "campus/research/diamond_upgrade_panel_controller.h"

// store/
#include "store/card_views/magic_card_panel.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/offers/package_panel.h"
#include "store/offers/piggy_bank_panel.h"
#include "store/screen/store_panel.h"
#include "store/screen/store_panel_controller.h"

// rewards/
#include "rewards/ads/ad_not_ready.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "rewards/notifications/register_notification_controller.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest_panel_controller.h"
#include "rewards/quests/small_quest_panel_controller.h"
#include "rewards/visitor/ad_popup_window.h"

// screens/
#include "screens/classroom/lesson_bouns_item_panel.h"
#include "screens/classroom/lesson_panel.h"
#include "screens/classroom/lesson_panel_controller.h"
#include "screens/dormitory/enrollment_panel.h"
#include "screens/dormitory/enrollment_panel_controller.h"
#include "screens/exit/exit_controller.h"
#include "screens/gates/portal_panel.h"
#include "screens/gates/portal_panel_controller.h"
#include "screens/main/main_panel.h"
#include "screens/main/main_panel_controller.h"
#include "screens/settings/setting_panel_controller.h"
#include "screens/station/train_panel.h"
#include "screens/station/train_panel_controller.h"
#include "screens/stats/stats_panel.h"
#include "screens/stats/stats_panel_controller.h"
#include "screens/tutorial/user_guide_controller.h"
#include "screens/tutorial/user_guide_panel.h"

namespace app {

using namespace engine;
using foundation::GameCanvasManager;

void PanelRoster::HandOverViews(GameCanvasManager& hub) {
  // Exit dialog
  screens::ExitController::Instance()->exitPanel = hub.View<screens::ExitPanel>();
  // No-ad dialog
  rewards::ADNotReadyController::Instance()->aDNotReadyPanel = hub.View<rewards::ADNotReadyPanel>();
  // Boost offers: their window, then their buttons
  rewards::ADPopupController::Instance()->aDPopupWindow2 = hub.View<rewards::ADPopupWindow2>();
  rewards::ADPopupController::Instance()->aDPopup = hub.View<rewards::ADPopup>();
  // Main screen
  screens::MainPanelController::Instance()->mainPanel = hub.View<screens::MainPanel>();
  // Tutorial
  screens::UserGuideController::Instance()->userGuidePanel = hub.View<screens::UserGuidePanel>();
  // Statistics
  screens::StatsPanelController::Instance()->statsPanel = hub.View<screens::StatsPanel>();
  // Classroom
  screens::LessonPanelController::Instance()->lessonPanel = hub.View<screens::LessonPanel>();
  // Enrollment
  screens::EnrollmentPanelController::Instance()->enrollmentPanel =
      hub.View<screens::EnrollmentPanel>();
  // City map
  campus::CityPanel2Controller::Instance()->cityPanel2 = hub.View<campus::CityPanel2>();
  // Quest dialog
  rewards::QuestPanelController::Instance()->questPanel = hub.View<rewards::QuestPanel>();
  // Quest tracker
  rewards::SmallQuestPanelController::Instance()->smallQuestPanel = hub.View<rewards::SmallQuestPanel>();
  // Research
  campus::DiamondUpgradePanelController::Instance()->diamondUpgradePanel =
      hub.View<campus::DiamondUpgradePanel>();
  // Older settings
  screens::SettingPanelController::Instance()->settingPanel = hub.View<screens::SettingPanel>();
  // Income boost
  rewards::ADPanelController::Instance()->aDPanel = hub.View<rewards::ADPanel>();
  // Offline earnings
  rewards::OfflinePanelController::Instance()->OfflineView = hub.View<rewards::OfflineView>();
  // Station
  screens::TrainPanelController::Instance()->trainPanel = hub.View<screens::TrainPanel>();
  // Store
  store::StorePanelController::Instance()->storePanel = hub.View<store::StorePanel>();
  // Card collection
  store::MagicCardPanelController::Instance()->magicCardPanel = hub.View<store::MagicCardPanel>();
}

std::vector<Handle<Component>> PanelRoster::ModalViews(GameCanvasManager& hub) {
  return {
      // Statistics
      &hub.View<screens::StatsPanel>(),
      // Classroom
      &hub.View<screens::LessonPanel>(),
      // Enrollment
      &hub.View<screens::EnrollmentPanel>(),
      // Quest dialog
      &hub.View<rewards::QuestPanel>(),
      // Research
      &hub.View<campus::DiamondUpgradePanel>(),
      // Older settings
      &hub.View<screens::SettingPanel>(),
      // Income boost
      &hub.View<rewards::ADPanel>(),
      // Offline earnings
      &hub.View<rewards::OfflineView>(),
      // The visitor's reward window
      &hub.View<rewards::ADPopupWindow>(),
      // The boost offer window
      &hub.View<rewards::ADPopupWindow2>(),
      // Exit dialog
      &hub.View<screens::ExitPanel>(),
      // No-ad dialog
      &hub.View<rewards::ADNotReadyPanel>(),
      // Station
      &hub.View<screens::TrainPanel>(),
      // Gates
      &hub.View<screens::PortalPanel>(),
      // Store
      &hub.View<store::StorePanel>(),
      // Card collection
      &hub.View<store::MagicCardPanel>(),
      // General popup
      &hub.View<foundation::GeneralPopupPanel>(),
  };
}

void PanelRoster::StartControllers() {
  // Exit dialog
  screens::ExitController::Instance()->OnGameSceneStart();
  // No-ad dialog
  rewards::ADNotReadyController::Instance()->OnGameSceneStart();
  // Tutorial
  screens::UserGuideController::Instance()->OnGameSceneStart();
  // Boost offers
  rewards::ADPopupController::Instance()->OnGameSceneStart();
  // Main screen
  screens::MainPanelController::Instance()->OnGameSceneStart();
  // Statistics
  screens::StatsPanelController::Instance()->OnGameSceneStart();
  // Classroom
  screens::LessonPanelController::Instance()->OnGameSceneStart();
  // Enrollment
  screens::EnrollmentPanelController::Instance()->OnGameSceneStart();
  // City map
  campus::CityPanel2Controller::Instance()->OnGameSceneStart();
  // Station
  screens::TrainPanelController::Instance()->OnGameSceneStart();
  // Gates
  screens::PortalPanelController::Instance()->OnGameSceneStart();
  // Quest dialog
  rewards::QuestPanelController::Instance()->OnGameSceneStart();
  // Quest tracker
  rewards::SmallQuestPanelController::Instance()->OnGameSceneStart();
  // Research
  campus::DiamondUpgradePanelController::Instance()->OnGameSceneStart();
  // Older settings
  screens::SettingPanelController::Instance()->OnGameSceneStart();
  // Income boost
  rewards::ADPanelController::Instance()->OnGameSceneStart();
  // Offline earnings
  rewards::OfflinePanelController::Instance()->OnGameSceneStart();
  // Play time and sound
  services::GameTimeHelper::Instance()->OnGameSceneStart();
  foundation::SoundController::Instance()->OnGameSceneStart();
  // Lesson bonus list
  screens::LessonBounsItemPanel::Instance()->OnGameSceneStart();
  // Store
  store::StorePanelController::Instance()->OnGameSceneStart();
  // Card collection
  store::MagicCardPanelController::Instance()->OnGameSceneStart();
  // Packages: newbie, then legendary
  store::PackagePanel::GetInstance(store::PackageType::newbie)->OnGameSceneStart();
  store::PackagePanel::GetInstance(store::PackageType::legendary)->OnGameSceneStart();
  // Piggy banks: purple, then yellow
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::purple)->OnGameSceneStart();
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::yellow)->OnGameSceneStart();
  // General popup and forced update
  foundation::GeneralPopupPanel::Instance()->OnGameSceneStart();
  services::ForceUpdateController::Instance()->OnGameSceneStart();
  // Notification prompt
  rewards::RegisterNotificationController::Instance()->OnGameSceneStart();
}

void PanelRoster::HideAllPanels() {
  // Statistics
  screens::StatsPanelController::Instance()->Hide();
  // Classroom
  screens::LessonPanelController::Instance()->Hide();
  // Enrollment
  screens::EnrollmentPanelController::Instance()->Hide();
  // Gates
  screens::PortalPanelController::Instance()->Hide();
  // City map
  campus::CityPanel2Controller::Instance()->Hide();
  // Quest dialog
  rewards::QuestPanelController::Instance()->Hide();
  // Research
  campus::DiamondUpgradePanelController::Instance()->Hide();
  // Older settings
  screens::SettingPanelController::Instance()->Hide();
  // Income boost
  rewards::ADPanelController::Instance()->Hide();
  // Offline earnings, through its close button so that it pays
  rewards::OfflinePanelController::Instance()->OnClickCloseBtn();
  // Store
  store::StorePanelController::Instance()->Hide();
  // Card collection
  store::MagicCardPanelController::Instance()->Hide();
  // Packages, without animation: newbie, then legendary
  store::PackagePanel::GetInstance(store::PackageType::newbie)->CloseWithoutAnim();
  store::PackagePanel::GetInstance(store::PackageType::legendary)->CloseWithoutAnim();
  // Piggy banks, without animation: purple, then yellow
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::purple)->CloseWithoutAnim();
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::yellow)->CloseWithoutAnim();
}

}  // namespace app
