/*
 * Ties the campus panels to their controllers on behalf of the canvas hub. Two methods look panels
 * up in the hub by type: one stores them in the controllers, the other returns them as a list. The
 * other two take no hub and go through the singletons, to start them and to close what is open.
 * The class has no state of its own, so everything it sets lives in the controllers. The four
 * lists overlap without being equal, so a new panel has to be considered for each one separately.
 */
#include "app/panel_roster.h"

#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_controller.h"
#include "campus/research/diamond_upgrade_panel.h"
#include "campus/research/diamond_upgrade_panel_controller.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/hub/general_popup_panel.h"
#include "foundation/sound/sound_controller.h"
#include "rewards/ads/ad_not_ready.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "rewards/notifications/register_notification_controller.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest_panel_controller.h"
#include "rewards/quests/small_quest_panel_controller.h"
#include "rewards/visitor/ad_popup_window.h"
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
#include "services/play_time/game_time_helper.h"
#include "services/update/force_update_controller.h"
#include "store/card_views/magic_card_panel.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/offers/package_panel.h"
#include "store/offers/piggy_bank_panel.h"
#include "store/screen/store_panel.h"
#include "store/screen/store_panel_controller.h"

namespace app {

using namespace engine;
using foundation::GameCanvasManager;

// The controllers of CityPanel2, the store and the magic cards are among the startup objects that
// live through scene reloads. Their fields therefore have to be filled again from the hub of a
// newly built scene, or they would not get its panels. PortalPanel, ADPopupWindow and
// GeneralPopupPanel are not handed over here, although ModalViews lists them.
void PanelRoster::HandOverViews(GameCanvasManager& hub) {
  screens::ExitController::Instance()->exitPanel = hub.View<screens::ExitPanel>();
  rewards::ADNotReadyController::Instance()->aDNotReadyPanel = hub.View<rewards::ADNotReadyPanel>();
  // This controller takes two views, so both assignments are needed before it has its full set.
  rewards::ADPopupController::Instance()->aDPopupWindow2 = hub.View<rewards::ADPopupWindow2>();
  rewards::ADPopupController::Instance()->aDPopup = hub.View<rewards::ADPopup>();
  screens::MainPanelController::Instance()->mainPanel = hub.View<screens::MainPanel>();
  screens::UserGuideController::Instance()->userGuidePanel = hub.View<screens::UserGuidePanel>();
  screens::StatsPanelController::Instance()->statsPanel = hub.View<screens::StatsPanel>();
  screens::LessonPanelController::Instance()->lessonPanel = hub.View<screens::LessonPanel>();
  screens::EnrollmentPanelController::Instance()->enrollmentPanel =
      hub.View<screens::EnrollmentPanel>();
  campus::CityPanel2Controller::Instance()->cityPanel2 = hub.View<campus::CityPanel2>();
  rewards::QuestPanelController::Instance()->questPanel = hub.View<rewards::QuestPanel>();
  rewards::SmallQuestPanelController::Instance()->smallQuestPanel =
      hub.View<rewards::SmallQuestPanel>();
  campus::DiamondUpgradePanelController::Instance()->diamondUpgradePanel =
      hub.View<campus::DiamondUpgradePanel>();
  screens::SettingPanelController::Instance()->settingPanel = hub.View<screens::SettingPanel>();
  rewards::ADPanelController::Instance()->aDPanel = hub.View<rewards::ADPanel>();
  rewards::OfflinePanelController::Instance()->OfflineView = hub.View<rewards::OfflineView>();
  screens::TrainPanelController::Instance()->trainPanel = hub.View<screens::TrainPanel>();
  store::StorePanelController::Instance()->storePanel = hub.View<store::StorePanel>();
  store::MagicCardPanelController::Instance()->magicCardPanel = hub.View<store::MagicCardPanel>();
}

// Fourteen of these are also handed over above. ADPopup, MainPanel, UserGuidePanel, CityPanel2 and
// SmallQuestPanel are handed over but do not count as modal, so leave them out when copying
// entries between the lists.
std::vector<Handle<Component>> PanelRoster::ModalViews(GameCanvasManager& hub) {
  // Each view is looked up by its own type and then held as a plain Component handle, so every
  // type listed must derive from Component. The hub gets the views in the order written here.
  return {
      &hub.View<screens::StatsPanel>(),
      &hub.View<screens::LessonPanel>(),
      &hub.View<screens::EnrollmentPanel>(),
      &hub.View<rewards::QuestPanel>(),
      &hub.View<campus::DiamondUpgradePanel>(),
      &hub.View<screens::SettingPanel>(),
      &hub.View<rewards::ADPanel>(),
      &hub.View<rewards::OfflineView>(),
      &hub.View<rewards::ADPopupWindow>(),
      &hub.View<rewards::ADPopupWindow2>(),
      &hub.View<screens::ExitPanel>(),
      &hub.View<rewards::ADNotReadyPanel>(),
      &hub.View<screens::TrainPanel>(),
      &hub.View<screens::PortalPanel>(),
      &hub.View<store::StorePanel>(),
      &hub.View<store::MagicCardPanel>(),
      &hub.View<foundation::GeneralPopupPanel>(),
  };
}

// Calls the same hook on one object after another within a single call. An object can find those
// above it started, but not yet those below, so moving a line changes what its hook can rely on.
// Nothing is caught here: a hook that throws leaves the rest unstarted.
void PanelRoster::StartControllers() {
  screens::ExitController::Instance()->OnGameSceneStart();
  rewards::ADNotReadyController::Instance()->OnGameSceneStart();
  screens::UserGuideController::Instance()->OnGameSceneStart();
  rewards::ADPopupController::Instance()->OnGameSceneStart();
  screens::MainPanelController::Instance()->OnGameSceneStart();
  screens::StatsPanelController::Instance()->OnGameSceneStart();
  screens::LessonPanelController::Instance()->OnGameSceneStart();
  screens::EnrollmentPanelController::Instance()->OnGameSceneStart();
  campus::CityPanel2Controller::Instance()->OnGameSceneStart();
  screens::TrainPanelController::Instance()->OnGameSceneStart();
  screens::PortalPanelController::Instance()->OnGameSceneStart();
  rewards::QuestPanelController::Instance()->OnGameSceneStart();
  rewards::SmallQuestPanelController::Instance()->OnGameSceneStart();
  campus::DiamondUpgradePanelController::Instance()->OnGameSceneStart();
  screens::SettingPanelController::Instance()->OnGameSceneStart();
  rewards::ADPanelController::Instance()->OnGameSceneStart();
  rewards::OfflinePanelController::Instance()->OnGameSceneStart();
  // This one and the sound controller have no view in the lists above; they share only the scene
  // start hook.
  services::GameTimeHelper::Instance()->OnGameSceneStart();
  foundation::SoundController::Instance()->OnGameSceneStart();
  // Here the panel itself is the singleton that gets the hook, as with GeneralPopupPanel below.
  screens::LessonBounsItemPanel::Instance()->OnGameSceneStart();
  store::StorePanelController::Instance()->OnGameSceneStart();
  store::MagicCardPanelController::Instance()->OnGameSceneStart();
  // GetInstance is asked once per type, so each package and each piggy bank needs its own line. A
  // new type has to be added here and again in HideAllPanels.
  store::PackagePanel::GetInstance(store::PackageType::newbie)->OnGameSceneStart();
  store::PackagePanel::GetInstance(store::PackageType::legendary)->OnGameSceneStart();
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::purple)->OnGameSceneStart();
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::yellow)->OnGameSceneStart();
  foundation::GeneralPopupPanel::Instance()->OnGameSceneStart();
  services::ForceUpdateController::Instance()->OnGameSceneStart();
  rewards::RegisterNotificationController::Instance()->OnGameSceneStart();
}

// Covers a different set from ModalViews. CityPanel2, the packages and the piggy banks are closed
// here without being in that list, while the exit, train, general popup, ad popup and ad-not-ready
// panels are in it and get no call here.
void PanelRoster::HideAllPanels() {
  screens::StatsPanelController::Instance()->Hide();
  screens::LessonPanelController::Instance()->Hide();
  screens::EnrollmentPanelController::Instance()->Hide();
  screens::PortalPanelController::Instance()->Hide();
  campus::CityPanel2Controller::Instance()->Hide();
  rewards::QuestPanelController::Instance()->Hide();
  campus::DiamondUpgradePanelController::Instance()->Hide();
  screens::SettingPanelController::Instance()->Hide();
  rewards::ADPanelController::Instance()->Hide();
  // Through its close button, so that it pays.
  rewards::OfflinePanelController::Instance()->OnClickCloseBtn();
  store::StorePanelController::Instance()->Hide();
  store::MagicCardPanelController::Instance()->Hide();
  // These are closed through CloseWithoutAnim instead of Hide, again once per type.
  store::PackagePanel::GetInstance(store::PackageType::newbie)->CloseWithoutAnim();
  store::PackagePanel::GetInstance(store::PackageType::legendary)->CloseWithoutAnim();
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::purple)->CloseWithoutAnim();
  store::PiggyBankPanel::GetInstance(store::PiggyBankType::yellow)->CloseWithoutAnim();
}

}  // namespace app
