// A three-part version, and the comparison of the game's own with the lowest that may be played.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace services {

struct Version {
  int x = 0;
  int y = 0;
  int z = 0;

  // Takes the first three runs of digits, whatever stands between them. A run too large for an int
  // is logged and ends the reading.
  static Version Parse(std::string_view versionStr);

  std::string ToString() const;
  bool HigherThan(const Version& other) const;
};

class VersionManager : public engine::Component {
 public:
  static std::string GetCurrentVersionString();
  static Version GetCurrentVersion();
  // These three need the remote settings.
  static std::string GetRomoteMinLimitVersionString();
  static Version GetRomoteMinLimitVersion();
  static bool IsNeedToUpgrade();

  // Developers' checks of the two texts below; they answer in the log.
  void ParseTest() const;
  void BiggerTest() const;

  std::string test1;
  std::string test2;
};

}  // namespace services
