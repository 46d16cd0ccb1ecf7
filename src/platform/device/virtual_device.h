// The device of a run without a window. Its facts are fields, the same on every machine, and it
// only notes what the game copies or opens.
#pragma once

#include <string>
#include <vector>

#include "platform/calls/service_calls.h"
#include "platform/device/device.h"

namespace platform {

struct DeviceFacts {
  PlatformKind kind = PlatformKind::kAndroid;
  DeviceLanguage language = DeviceLanguage::kEnglish;
  int memory_megabytes = 8192;
  Reachability reachability = Reachability::kLocalNetwork;
  std::string app_version = "1.0.0";
  std::string device_id = "00000000-0000-4000-8000-0000000000d1";
  std::string advertising_id = "00000000-0000-4000-8000-0000000000ad";
};

class VirtualDevice : public Device {
 public:
  VirtualDevice(ServiceCalls& calls, DeviceFacts initial_facts)
      : facts(std::move(initial_facts)), calls_(calls) {}

  PlatformKind Kind() const override { return facts.kind; }
  DeviceLanguage Language() const override { return facts.language; }
  int MemoryMegabytes() const override { return facts.memory_megabytes; }
  Reachability NetworkReachability() const override { return facts.reachability; }
  std::string AppVersion() const override { return facts.app_version; }
  std::string DeviceId() override { return facts.device_id; }
  void RequestAdvertisingId(AdvertisingIdCallback answer) override;
  void KeepScreenAwake(bool awake) override { screen_kept_awake = awake; }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }

  DeviceFacts facts;
  bool screen_kept_awake = false;
  std::string clipboard;
  std::vector<std::string> opened_urls;

 private:
  ServiceCalls& calls_;
};

// The running App's device, for tests. Throws std::bad_cast when that is the real one.
VirtualDevice& ThisVirtualDevice();

}  // namespace platform
