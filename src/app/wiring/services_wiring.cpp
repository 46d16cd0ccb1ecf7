// The ports that services/ answers.

#include <algorithm>

#include "app/wiring/wiring.h"
#include "foundation/ports.h"
#include "services/analytics/analytics.h"
#include "services/cloud_save/remote_save.h"
#include "services/login/login.h"
#include "services/remote_config/remote_config_manager.h"

namespace app {
namespace {

using foundation::SavedType;
using services::Login;
using services::RemoteConfigManager;
using services::RemoteSave;

class GameLogin : public foundation::LoginPort {
  void Init(engine::Callback<bool> onTime) override { Login::Instance()->Init(std::move(onTime)); }
  bool IsGetServerTime() override { return Login::IsGetServerTime(); }
  engine::DateTime GetRealUTCDateTime() override { return Login::GetRealUTCDateTime(); }
};

class Reports : public foundation::AnalyticsPort {
  // Each parameter holds a variant, and std::visit calls the lambda with the value in its actual
  // type, so a new alternative needs a Record that accepts it. Send comes last, once the
  // parameters are all recorded.
  void Report(const std::string& name,
              const std::vector<foundation::EventParameter>& parameters) override {
    services::AnalyticsEvent& event = services::Analytics::CreateEvent(name);
    for (const auto& parameter : parameters) {
      std::visit([&](auto value) { event.Record(parameter.name, value); }, parameter.value);
    }
    event.Send();
  }
};

class RemoteSettings : public foundation::RemoteSettingsPort {
  // Empty until the remote configuration is initialised, so a caller can tell a missing answer
  // from a real value such as 0.
  std::optional<std::int64_t> GetLongValue(const std::string& key) override {
    if (!RemoteConfigManager::isInited()) return std::nullopt;
    return RemoteConfigManager::Instance()->GetLongValue(key);
  }
};

class CloudKeys : public foundation::CloudKeysPort {
  // Each type has its own list and the match is exact: a key listed only under Int is not found
  // when asked for as Float. A type other than Int or Float falls to the string list. Without a
  // RemoteSave instance no key counts as built in.
  bool IsBuiltIn(SavedType type, std::string_view key) override {
    if (!RemoteSave::Instance()) return false;
    const auto& keys = type == SavedType::Int     ? RemoteSave::intKeys()
                       : type == SavedType::Float ? RemoteSave::floatKeys()
                                                  : RemoteSave::stringKeys();
    return std::ranges::find(keys, key) != keys.end();
  }
};

}  // namespace

void WireServices() {
  Wire<foundation::LoginPort, GameLogin>();
  Wire<foundation::AnalyticsPort, Reports>();
  Wire<foundation::RemoteSettingsPort, RemoteSettings>();
  Wire<foundation::CloudKeysPort, CloudKeys>();
}

}  // namespace app
