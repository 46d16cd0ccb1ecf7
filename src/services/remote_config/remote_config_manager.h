// The remote switches: a fixed table that is put in place once the analytics client is ready, and
// the list of devices and players that get the developers' buttons.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace platform {
struct AdvertisingId;
}  // namespace platform

namespace services {

class RemoteConfigNotReady : public std::runtime_error {
 public:
  RemoteConfigNotReady() : std::runtime_error("the remote settings are not ready") {}
};

class RemoteConfigManager : public engine::Component,
                            public engine::Singleton<RemoteConfigManager> {
 public:
  using StatusDelegate = engine::Callback<bool>;
  using IsUserInButtonAddDelgate = engine::Callback<bool>;
  using Value = std::variant<std::string, bool, std::int64_t, double>;
  using Table = std::map<std::string, Value, std::less<>>;

  static constexpr char Tag[] = "RemoteConfigManager";
  static constexpr char KeyDebugAddMoneyUserList[] = "debug_add_money_user_list";

  void Awake() override { RegisterInstance(); }

  // Puts the table in place.
  void InitializeFirebase();
  // Both tell whether that has happened, and are safe to ask before the object exists.
  static bool isInited();
  static bool isFetchAsync() { return isInited(); }
  // Answers at once when the table is there, else waits for it without end.
  void WaitForRemoteConfigComplete(StatusDelegate statusDelegate);

  // A missing key answers "", 0 or false. All four throw RemoteConfigNotReady before isInited.
  std::string GetStringValue(std::string_view key) const;
  std::int64_t GetLongValue(std::string_view key) const;
  bool GetBooleanValue(std::string_view key) const;
  double GetDoubleValue(std::string_view key) const;

  // Checks the developers' list; being on it also puts the game clock on the device's time. Throws
  // when the list is malformed.
  void isUserInDebugAddButton(IsUserInButtonAddDelgate callback);
  // What the last check found.
  bool isDebugAddEnable() const { return isDebugAddEnable_; }
  // Whether that switch of the misc settings is on. For a listed player it always is.
  static bool IsDebugSwitchOn(std::string_view name);

  std::optional<Table> configDefaults;

 private:
  template <class T>
  T Read(std::string_view key) const;
  engine::Routine AwaitTable(StatusDelegate statusDelegate);
  bool IsDeviceListed(const platform::AdvertisingId& advertising) const;
  bool IsPlayerListed() const;

  std::vector<std::string> gaidList_;
  std::vector<std::string> userIdList_;
  std::vector<std::string> userFBIDList_;
  bool isDebugAddEnable_ = false;
};

}  // namespace services
