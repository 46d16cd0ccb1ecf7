// What the game asks of the machine it runs on: a few facts, the clipboard and the browser.
// DesktopDevice answers from the real machine, VirtualDevice from fields that a test sets.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

// Chooses between the few calls that differ by platform. The desktop counts as Android.
enum class PlatformKind { Android, IPhone, Other };

enum class DeviceLanguage {
  English,
  Chinese,  // Without a script or a region.
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Vietnamese,
  Other,
};

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct AdvertisingId {
  std::string id;  // Empty when `error` is set.
  bool trackingEnabled = false;
  std::string error;
};

class Device {
 public:
  using AdvertisingIdCallback = engine::Callback<const AdvertisingId&>;

  // The name of the request in ServiceCalls.
  static constexpr char kAdvertisingIdCall[] = "device.advertising_id";

  virtual ~Device() = default;

  virtual PlatformKind Kind() const = 0;
  virtual DeviceLanguage Language() const = 0;
  virtual int MemoryMegabytes() const = 0;
  virtual Reachability NetworkReachability() const = 0;
  // The version of the game itself, such as "1.0.0".
  virtual std::string AppVersion() const = 0;

  // Both ids are random, made on first use and kept on this machine.
  virtual std::string DeviceId() = 0;
  virtual void RequestAdvertisingId(AdvertisingIdCallback answer) = 0;

  virtual void CopyToClipboard(const std::string& text) = 0;
  // Hands a web or mail address to the player's own program for it. Nothing reports a failure.
  virtual void OpenUrl(const std::string& url) = 0;
};

// The running App's device.
Device& ThisDevice();

}  // namespace platform
