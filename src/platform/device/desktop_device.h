// The real machine.
#pragma once

#include <string>
#include <string_view>

#include "platform/calls/service_calls.h"
#include "platform/device/device.h"
#include "platform/files/player_folder.h"

namespace platform {

// The language of a locale name such as "pt_BR.UTF-8" or "zh-Hant".
DeviceLanguage LanguageOfLocale(std::string_view locale);

class DesktopDevice : public Device {
 public:
  DesktopDevice(ServiceCalls& calls, const PlayerFolder& folder, std::string appVersion)
      : calls_(calls), folder_(folder), appVersion_(std::move(appVersion)) {}

  PlatformKind Kind() const override { return PlatformKind::Android; }
  DeviceLanguage Language() const override;
  int MemoryMegabytes() const override;
  // Every service of the desktop build runs on this machine, so they can always be reached.
  Reachability NetworkReachability() const override { return Reachability::LocalNetwork; }
  std::string AppVersion() const override { return appVersion_; }
  std::string DeviceId() override;
  void RequestAdvertisingId(AdvertisingIdCallback answer) override;
  void CopyToClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;

 private:
  std::string KeptId(std::string_view fileName) const;

  ServiceCalls& calls_;
  const PlayerFolder& folder_;
  std::string appVersion_;
};

}  // namespace platform
