/*
 * Describes the long-lived objects as templates, functions that name a node and add components to
 * it. BuildLoader in the game assembly hands them to the loader: the login object in a field of
 * its own, the others as an ordered list.
 */
#include "app/startup_objects.h"

#include "app/reporters/game_reporter.h"
#include "app/reporters/session_reporters.h"
#include "campus/cities/city_panel2_controller.h"
#include "engine/scene/node.h"
#include "foundation/save/storage_manager.h"
#include "rewards/notifications/notification_manager.h"
#include "scenes/common/sound_object.h"
#include "scenes/debug/debug_overlays.h"
#include "services/analytics/fire_base_configuration.h"
#include "services/analytics/ranger_native.h"
#include "services/cloud_save/remote_save.h"
#include "services/login/login.h"
#include "services/play_time/game_time_helper.h"
#include "services/player_data/play_fab_client.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/social/facebook_manager.h"
#include "services/support/mail.h"
#include "services/support/rate_controller.h"
#include "services/update/force_update_controller.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/screen/store_panel_controller.h"

namespace app {
namespace {

using namespace engine;

// A node that carries nothing but these components.
template <class... Components>
Template ObjectOf(const char* name) {
  // Keeps only the pointer, so the name must outlive the template, as a string literal does. The
  // components are added in the order of the template arguments.
  return [name](Node& node) {
    node.SetName(name);
    (node.Add<Components>(), ...);
  };
}

}  // namespace

Template LoginObject() { return ObjectOf<services::Login>("Login"); }

// The loader waits a tenth of a second before each, so they are few.
std::vector<Template> StartupObjects() {
  // Six objects cost about 0.6 seconds of waiting. A component added to one of these nodes costs
  // no more, while a new node adds another tenth. Components on one node are created together,
  // those of a later node after the wait.
  return {
      ObjectOf<services::RemoteSave, foundation::StorageManager>("Storage"),
      scenes::BuildSoundObject,
      scenes::BuildDebugObject,
      ObjectOf<services::RemoteConfigManager, services::ForceUpdateController,
               services::PlayFabClient::UserData, services::FacebookManager,
               services::MailController, services::RateController>("OnlineServices"),
      ObjectOf<services::FireBaseConfiguration, services::RangerManager, GameReporter,
               HomeEventAnalytics, ADReadyReport, services::GameTimeHelper>("Analytics"),
      ObjectOf<campus::CityPanel2Controller, store::StorePanelController,
               store::MagicCardPanelController, rewards::NotificationManager>("KeptControllers"),
  };
}

}  // namespace app
