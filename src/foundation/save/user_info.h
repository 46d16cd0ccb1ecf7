// Who the player is: a record made on the first run and saved as JSON. The backend, analytics, the
// ad network and the support mail all know the player by its id. Making it reads the game clock, so
// nothing may ask before the login has started.
#pragma once

#include <cstdint>
#include <string>

namespace foundation {

struct UserData {
  std::string Device;
  // As Tools::GetNowTimeLong writes it.
  std::int64_t FirstOpenAppTimeStamp = 0;
  std::string ID;
  std::string Version;
  std::string ADID;
};

class UserInfo {
 public:
  static constexpr char kRecordKey[] = "UserData";

  // Reads the saved record or makes one, then asks for the advertising id. The getters call it
  // when it has not run yet.
  static void Init();

  static std::string ID();
  static std::string Device();
  static std::int64_t FirstOpenAppTimeStamp();
  static std::string Version();
  static std::string ADID();

  // The values of a new record.
  static std::string GenerateID();
  static std::string GetDevice();
  static std::int64_t GetFirstOpenAppTimeStamp();
  static std::string GetVersion();
};

}  // namespace foundation
