// The device of a run without a window. Its facts are fields, the same on every machine, and it
// only notes what the game copies or opens.
#pragma once

#include <string>
#include <vector>

#include "platform/calls/service_calls.h"
#include "platform/device/device.h"

namespace platform {

struct DeviceFacts {
  PlatformKind kind = PlatformKind::Android;
  DeviceLanguage language = DeviceLanguage::English;
  int memoryMegabytes = 8192;
  Reachability reachability = Reachability::LocalNetwork;
  std::string appVersion = "1.0.0";
  std::string deviceId = "00000000-0000-4000-8000-0000000000d1";
  std::string advertisingId = "00000000-0000-4000-8000-0000000000ad";
};

class VirtualDevice : public Device {
 public:
  VirtualDevice(ServiceCalls& calls, DeviceFacts initialFacts)
      : facts(std::move(initialFacts)), calls_(calls) {}

  PlatformKind Kind() const override { return facts.kind; }
  DeviceLanguage Language() const override { return facts.language; }
  int MemoryMegabytes() const override { return facts.memoryMegabytes; }
  Reachability NetworkReachability() const override { return facts.reachability; }
  std::string AppVersion() const override { return facts.appVersion; }
  std::string DeviceId() override { return facts.deviceId; }
  void RequestAdvertisingId(AdvertisingIdCallback answer) override;
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  DeviceFacts facts;
  std::string clipboard;
  std::vector<std::string> openedUrls;

 private:
  ServiceCalls& calls_;
};

// The running App's device, for tests. Throws std::badCast when that is the real one.
VirtualDevice& ThisVirtualDevice();

}  // namespace platform
