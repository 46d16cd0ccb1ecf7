/*
 * Builds the desktop services in order of need: settings and the player's folder first, then the
 * calls, then the services that take references to them. A per-frame routine pumps the calls,
 * which is what makes the answers arrive. One choice, virtual device or real machine, also decides
 * durability, time servers and notifications. The remaining functions tell the player about save
 * trouble and imitate a killed process.
 */
#include "platform/desktop_services.h"

#include <memory>

#include "engine/app.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "platform/ads/stand_in_ad_network.h"
#include "platform/analytics/file_analytics_client.h"
#include "platform/analytics/file_native_plugins.h"
#include "platform/backend/embedded_backend.h"
#include "platform/device/desktop_device.h"
#include "platform/device/launch.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/log_file.h"
#include "platform/game_service/local_game_service.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/prefs/sqlite_key_value_store.h"
#include "platform/purchasing/sandbox_purchasing.h"
#include "platform/rating/dialog_rate_prompt.h"
#include "platform/social/local_social_client.h"
#include "platform/time/sntp_client.h"

namespace platform {
namespace {

// Interface is the type a service is provided under, Form the class that is built. The result is
// the Form, so later lines can pass it on as the concrete type.
template <class Interface, class Form = Interface, class... Arguments>
Form& Install(Arguments&&... arguments) {
  return engine::Provide<Interface>(std::make_unique<Form>(std::forward<Arguments>(arguments)...));
}

// Takes itself off the event first, so repeated failures open one dialog. ReportSaveTrouble puts
// it back on.
void ReportFailedFlush() {
  Prefs().OnFlushFailed.Remove(engine::Process(), &ReportFailedFlush);
  ShowDialog(Notice("SaveFailedDialog", {"save_failed_title"},
                    {"save_failed_desc", {Folder().Path().string()}}));
}

engine::Routine PumpCalls() {
  while (true) {
    // Waits before the first Pump, so nothing is answered while the services are still being
    // installed.
    co_await engine::NextFrame();
    Calls().Pump(engine::Time::RealtimeSinceStartup());
  }
}

}  // namespace

void InstallDesktopServices(engine::App& app, const DesktopOptions& options) {
  const bool isVirtual = options.virtualDevice.has_value();
  // A virtual run only needs its files to survive the end of the process, which spares it the wait
  // for the disk.
  const Durability durability = isVirtual ? Durability::ProcessExit : Durability::PowerLoss;
  const auto& deployment = Install<DeploymentSettings>(options.deployment);

  const auto& folder = Install<PlayerFolder>(options.playerFolder, durability);
  Install<LogFile>(folder.PathOf("pellmoor.log"));
  Install<KeyValueStore, SqliteKeyValueStore>(folder.PathOf("prefs.db"), durability);
  app.OnLeft.Add(engine::Process(), [] { Prefs().Flush(); });

  auto& calls = Install<ServiceCalls>();
  engine::StartRoutine(engine::Process(), PumpCalls());

  if (isVirtual) {
    Install<Device, VirtualDevice>(calls, *options.virtualDevice);
  } else {
    Install<Device, DesktopDevice>(calls, folder, deployment.app_version);
  }
  // An empty server list keeps a virtual run off the network.
  const auto& networkTime = Install<NetworkTime, SntpClient>(
      calls, isVirtual ? std::vector<std::string>{} : deployment.time_servers);
  // Starts one level above the player's folder, so that players share the file: "players/a" with
  // "backend.db" gives "players/backend.db". An absolute backend_path replaces the folder
  // altogether.
  Install<Backend, EmbeddedBackend>(
      calls, networkTime, folder.Path().parent_path() / deployment.backend_path, durability);
  Install<SocialClient, LocalSocialClient>(calls, folder);
  Install<GameService, LocalGameService>(calls);
  Install<AnalyticsClient, FileAnalyticsClient>(calls, folder);
  Install<NativePlugins, FileNativePlugins>(calls, folder);
  Install<RatePrompt, DialogRatePrompt>();
  Install<PurchasingService, SandboxPurchasing>(calls, folder);
  Install<AdNetwork, StandInAdNetwork>(calls);
  // Stays empty in a virtual run, so no helper program is started there.
  DesktopNotifications::Deliver notify;
  if (!isVirtual) notify = [](const Notification& reminder) { Launch(NotifyCommand(reminder)); };
  Install<LocalNotifications, DesktopNotifications>(notify);
}

void ReportSaveTrouble() {
  // AddUnique keeps a second call of this function from registering the report twice.
  Prefs().OnFlushFailed.AddUnique(engine::Process(), &ReportFailedFlush);
  // The damaged file is known only to the SQLite form; with another store the cast gives null and
  // there is nothing to tell.
  const auto* store = dynamic_cast<const SqliteKeyValueStore*>(&Prefs());
  if (!store || !store->DamagedFile()) return;
  ShowDialog(Notice("DamagedSaveDialog", {"save_damaged_title"},
                    {"save_damaged_desc", {store->DamagedFile()->string()}}));
}

void SimulateKill() {
  // Both have to be abandoned, since the saved values and the player's other files are written
  // separately.
  Prefs().Abandon();
  Folder().Abandon();
}

}  // namespace platform
