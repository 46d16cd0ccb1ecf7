#include "app/panel_roster.h"

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/hub/general_popup_panel.h"
#include "foundation/sound/sound_controller.h"
#include "services/play_time/game_time_helper.h"
#include "services/update/force_update_controller.h"

// campus/

// store/

// rewards/

// screens/

namespace app {

using namespace engine;
using foundation::GameCanvasManager;

void PanelRoster::HandOverViews([[maybe_unused]] GameCanvasManager& hub) {
  // Exit dialog
  // No-ad dialog
  // Boost offers: their window, then their buttons
  // Main screen
  // Tutorial
  // Statistics
  // Classroom
  // Enrollment
  // City map
  // Quest dialog
  // Quest tracker
  // Research
  // Older settings
  // Income boost
  // Offline earnings
  // Station
  // Store
  // Card collection
}

std::vector<Handle<Component>> PanelRoster::ModalViews(GameCanvasManager& hub) {
  return {
      // Statistics
      // Classroom
      // Enrollment
      // Quest dialog
      // Research
      // Older settings
      // Income boost
      // Offline earnings
      // The visitor's reward window
      // The boost offer window
      // Exit dialog
      // No-ad dialog
      // Station
      // Store
      // Card collection
      // General popup
      &hub.View<foundation::GeneralPopupPanel>(),
  };
}

void PanelRoster::StartControllers() {
  // Exit dialog
  // No-ad dialog
  // Tutorial
  // Boost offers
  // Main screen
  // Statistics
  // Classroom
  // Enrollment
  // City map
  // Station
  // Quest dialog
  // Quest tracker
  // Research
  // Older settings
  // Income boost
  // Offline earnings
  // Play time and sound
  services::GameTimeHelper::Instance()->OnGameSceneStart();
  foundation::SoundController::Instance()->OnGameSceneStart();
  // Lesson bonus list
  // Store
  // Card collection
  // Packages: newbie, then legendary
  // Piggy banks: purple, then yellow
  // General popup and forced update
  foundation::GeneralPopupPanel::Instance()->OnGameSceneStart();
  services::ForceUpdateController::Instance()->OnGameSceneStart();
  // Notification prompt
}

void PanelRoster::HideAllPanels() {
  // Statistics
  // Classroom
  // Enrollment
  // City map
  // Quest dialog
  // Research
  // Older settings
  // Income boost
  // Offline earnings, through its close button so that it pays
  // Store
  // Card collection
  // Packages, without animation: newbie, then legendary
  // Piggy banks, without animation: purple, then yellow
}

}  // namespace app
