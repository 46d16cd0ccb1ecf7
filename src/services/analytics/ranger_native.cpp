/*
 * Forwards an id and event reports to static methods of a native plugin class. The public calls
 * test the platform and do nothing outside Android, while the Android halves skip that test and go
 * straight to CallPlugin.
 */
#include "services/analytics/ranger_native.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "foundation/save/user_info.h"
#include "platform/analytics/native_plugins.h"
#include "platform/device/device.h"

namespace services {
namespace {

constexpr char kPluginClass[] = "com.orvane.rangeplugin.RangePlugin";

bool IsAndroid() { return platform::ThisDevice().Kind() == platform::PlatformKind::Android; }

// Catching here lets callers such as AnalyticsEvent::Send carry on as if the report had gone out;
// they get no sign of a failure.
void CallPlugin(std::string_view method, const std::vector<std::string>& arguments) {
  try {
    engine::Use<platform::NativePlugins>().CallStatic(kPluginClass, method, arguments);
  } catch (const std::exception& error) {
    engine::Log::Error("RangerNative.{} failed: {}", method, error.what());
  }
}

}  // namespace

void RangerNative::Init(bool /*isDebug*/) { SetUUID(foundation::UserInfo::ID()); }

void RangerNative::SetUUID(const std::string& uuid) {
  if (IsAndroid()) AndroidSetUUID(uuid);
}

void RangerNative::Report(const std::string& keyName, const std::string& valueJSON) {
  if (IsAndroid()) AndroidReport(keyName, valueJSON);
}

void RangerNative::AndroidInit(bool /*isDebug*/) { AndroidSetUUID(foundation::UserInfo::ID()); }

void RangerNative::AndroidSetUUID(const std::string& uuid) { CallPlugin("SetUUID", {uuid}); }

void RangerNative::AndroidReport(const std::string& keyName, const std::string& valueJSON) {
  CallPlugin("Report", {keyName, valueJSON});
}

void RangerManager::Awake() {
  // The advertising id comes through a callback, so the player id is sent first and reports made
  // in the meantime already have an id to go with.
  RangerNative::SetUUID(foundation::UserInfo::ID());
  platform::ThisDevice().RequestAdvertisingId(
      {this, [](const platform::AdvertisingId& answer) { RangerNative::SetUUID(answer.id); }});
}

}  // namespace services
