/*
 * Serves typed settings from one table and decides who counts as a developer. InitializeFirebase
 * fills the table, and its presence is the ready sign that waiting callers poll for. The developer
 * check reads its lists from that table, asks the device for its advertising id and finishes in
 * the callback, where it stores the result that IsDebugSwitchOn uses later.
 */
#include "services/remote_config/remote_config_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/config/game_config.h"
#include "foundation/save/user_info.h"
#include "platform/device/device.h"
#include "services/login/login.h"

namespace services {

using namespace engine;

namespace {

constexpr double kPollSeconds = 0.2;

// Compares exactly, upper and lower case included, which is why device ids go through
// InPlatformCase first.
bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::ranges::find(list, entry) != list.end();
}

// Each platform has its own habit of writing advertising ids.
std::string InPlatformCase(std::string id) {
  // An id "Ab-1" becomes "AB-1" on iPhone and "ab-1" elsewhere, and the entries in the lists have
  // to be written the same way.
  const bool upper = platform::ThisDevice().Kind() == platform::PlatformKind::IPhone;
  // The letter is taken as unsigned char because toupper and tolower are undefined for negative
  // values.
  std::ranges::transform(id, id.begin(), [upper](unsigned char letter) {
    return static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
  });
  return id;
}

}  // namespace

void RemoteConfigManager::InitializeFirebase() {
  // The type of each value here fixes which getter can read it: 2 is stored as a 64-bit integer,
  // so "invite_percent" needs GetLongValue. Assigning the table also makes isInited true.
  configDefaults = Table{
      {KeyDebugAddMoneyUserList, R"({"gaid":[],"fbid":[],"userid":[]})"},
      {"sync_save", false},
      {"sync_save_new", true},
      {"min_available_version", "1.0.0"},
      {"invite_percent", 2},
      {"daily_check_open", true},
      {"game_data_index", 0},
      {"ad_popup_shake", "close"},
  };
}

bool RemoteConfigManager::isInited() { return Instance() && Instance()->configDefaults; }

void RemoteConfigManager::WaitForRemoteConfigComplete(StatusDelegate statusDelegate) {
  StartRoutine(AwaitTable(std::move(statusDelegate)));
}

// Looks before it waits, so a table that is already there costs no poll.
Routine RemoteConfigManager::AwaitTable(StatusDelegate statusDelegate) {
  while (!isFetchAsync()) co_await Seconds(kPollSeconds);
  statusDelegate(isInited());
}

template <class T>
T RemoteConfigManager::Read(std::string_view key) const {
  if (!configDefaults) throw RemoteConfigNotReady();
  const auto found = configDefaults->find(key);
  // Only a missing key gives the empty value. A key that holds another type makes std::get throw,
  // so GetDoubleValue("invite_percent") fails instead of answering 2.0.
  T value = found == configDefaults->end() ? T{} : std::get<T>(found->second);
  Log::Info("{},{},{}", Tag, key, value);
  return value;
}

std::string RemoteConfigManager::GetStringValue(std::string_view key) const {
  return Read<std::string>(key);
}

std::int64_t RemoteConfigManager::GetLongValue(std::string_view key) const {
  return Read<std::int64_t>(key);
}

bool RemoteConfigManager::GetBooleanValue(std::string_view key) const { return Read<bool>(key); }

double RemoteConfigManager::GetDoubleValue(std::string_view key) const { return Read<double>(key); }

bool RemoteConfigManager::IsDebugSwitchOn(std::string_view name) {
  // Without a manager, or before a check has listed this player, the misc setting alone decides.
  const auto remote = Instance();
  return (remote && remote->isDebugAddEnable()) ||
         foundation::GameConfig::GetMscConfigValue<bool>(name);
}

void RemoteConfigManager::isUserInDebugAddButton(IsUserInButtonAddDelgate callback) {
  using List = std::vector<std::string>;
  const std::string text = GetStringValue(KeyDebugAddMoneyUserList);
  Log::Info("RemoteConfig, listStr={}", text);
  // Throws on malformed text, and the reads below throw on a missing list. The members are
  // assigned only after all that, so the earlier lists stay whole.
  const auto lists = nlohmann::json::parse(text);
  // All three are read before any is replaced.
  std::tie(gaidList_, userIdList_, userFBIDList_) = std::tuple(
      lists.at("gaid").get<List>(), lists.at("userid").get<List>(), lists.at("fbid").get<List>());

  const auto onAdvertisingId = [this, callback](const platform::AdvertisingId& advertising) {
    Log::Info("get advertising {}", advertising.error);
    const bool isDeviceListed = IsDeviceListed(advertising);
    Log::Info("RemoteConfig,{}", fmt::join(userIdList_, ","));
    // The player id is looked up only when the device is not listed.
    isDebugAddEnable_ = isDeviceListed || IsPlayerListed();
    // From here on the clock answers with the device's time, and WaitForGetServerTime answers true
    // at once. A check that finds nothing leaves that setting as it is.
    if (isDebugAddEnable_) Login::SetUseLocalTime(true);
    callback(isDebugAddEnable_);
  };
  platform::ThisDevice().RequestAdvertisingId({this, onAdvertisingId});
}

bool RemoteConfigManager::IsDeviceListed(const platform::AdvertisingId& advertising) const {
  // An empty id matches nothing, even if a list holds an empty entry.
  if (advertising.id.empty()) return false;
  Log::Info("RemoteConfig, adid={}", advertising.id);
  const std::string id = InPlatformCase(advertising.id);
  // The advertising id is sought in both lists, in the platform's case each time.
  const bool listed = Contains(gaidList_, id) || Contains(userFBIDList_, id);
  Log::Info("RemoteConfig, isIn={}", listed);
  return listed;
}

bool RemoteConfigManager::IsPlayerListed() const {
  // The player id is compared as it stands, with no change of case.
  const bool listed = Contains(userIdList_, foundation::UserInfo::ID());
  if (listed) Log::Info("RemoteConfig, userid, isIn=true");
  return listed;
}

}  // namespace services
