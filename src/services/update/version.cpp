/*
 * Reads versions from loose text and decides whether the game is below the remote minimum. Both
 * strings pass through Version::Parse, so they are compared as numbers and never as text.
 */
#include "services/update/version.h"

#include <charconv>
#include <tuple>

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "services/remote_config/remote_config_manager.h"

namespace services {

using engine::Log;

Version Version::Parse(std::string_view versionStr) {
  Version version;
  // Parts are filled in order and those not found stay 0: "v1.12.3-b4" gives 1.12.3, "2.5" gives
  // 2.5.0 and an empty text gives 0.0.0. A sign is skipped like any other separator, so no part is
  // negative.
  for (int* part : {&version.x, &version.y, &version.z}) {
    const std::size_t start = versionStr.find_first_of("0123456789");
    if (start == std::string_view::npos) break;
    const auto [end, error] =
        std::from_chars(versionStr.data() + start, versionStr.data() + versionStr.size(), *part);
    // On overflow from_chars leaves the part unchanged, so "1.99999999999.3" ends as 1.0.0.
    if (error != std::errc()) {
      Log::Error("Version: Exception happens while parsing a version string to Version.");
      break;
    }
    // Drops everything up to the end of this number, so the next search finds the following one.
    // Only the local view shrinks.
    versionStr.remove_prefix(static_cast<std::size_t>(end - versionStr.data()));
  }
  return version;
}

std::string Version::ToString() const { return fmt::format("{}.{}.{}", x, y, z); }

bool Version::HigherThan(const Version& other) const {
  // The first part that differs decides, so 1.10.0 is higher than 1.9.9. Equal versions are not
  // higher.
  return std::tie(x, y, z) > std::tie(other.x, other.y, other.z);
}

std::string VersionManager::GetCurrentVersionString() {
  return platform::ThisDevice().AppVersion();
}

Version VersionManager::GetCurrentVersion() { return Version::Parse(GetCurrentVersionString()); }

std::string VersionManager::GetRomoteMinLimitVersionString() {
  return RemoteConfigManager::Instance()->GetStringValue("min_available_version");
}

Version VersionManager::GetRomoteMinLimitVersion() {
  return Version::Parse(GetRomoteMinLimitVersionString());
}

bool VersionManager::IsNeedToUpgrade() {
  // A game exactly at the minimum may still be played. A minimum that parses to 0.0.0 stops no
  // version.
  return GetRomoteMinLimitVersion().HigherThan(GetCurrentVersion());
}

void VersionManager::ParseTest() const {
  Log::Info("Version Parse result: {}", Version::Parse(test1).ToString());
}

void VersionManager::BiggerTest() const {
  const Version first = Version::Parse(test1);
  const Version second = Version::Parse(test2);
  Log::Info("{} is {}higher than {}", first.ToString(), first.HigherThan(second) ? "" : "not ",
            second.ToString());
}

}  // namespace services
