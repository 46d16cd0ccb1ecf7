/*
 * Keeps one player record in process-wide state and hands out its fields. The first getter or Init
 * reads the saved JSON and either creates a record or restores it, repairing what is missing; new
 * and repaired records are saved at once. The advertising id comes through a callback, so until
 * then ADID is empty or the saved one.
 */
#include "foundation/save/user_info.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/state.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "platform/device/device.h"

namespace foundation {
namespace {

using namespace engine;

constexpr int kIdSuffixLimit = 100'000;

struct Identity {
  std::optional<UserData> record;
};

const UserData& Record() {
  if (!State<Identity>().record) UserInfo::Init();
  return *State<Identity>().record;
}

// Restore reads these member names back as literals, so a rename here must be made there too.
void Save(const UserData& record) {
  const Json json = {{"Device", record.Device},
                     {"FirstOpenAppTimeStamp", record.FirstOpenAppTimeStamp},
                     {"ID", record.ID},
                     {"Version", record.Version},
                     {"ADID", record.ADID}};
  UserSaveManager::SetString(UserInfo::kRecordKey, json.dump());
}

UserData Create() {
  const UserData record{.Device = UserInfo::GetDevice(),
                        .FirstOpenAppTimeStamp = UserInfo::GetFirstOpenAppTimeStamp(),
                        .ID = UserInfo::GenerateID(),
                        .Version = UserInfo::GetVersion()};
  Save(record);
  return record;
}

std::string TextOf(const Json& saved, const char* member) {
  const auto found = saved.find(member);
  return found != saved.end() && found->is_string() ? found->get<std::string>() : "";
}

std::optional<std::int64_t> FirstOpenOf(const Json& saved) {
  const auto found = saved.find("FirstOpenAppTimeStamp");
  // The type is checked first, because get would turn a fraction such as 1.5 into 1 without
  // complaint.
  if (found == saved.end() || !found->is_number_integer()) return std::nullopt;
  try {
    // Called only for its exception: a number that is no valid time throws out_of_range, and the
    // record then counts as having no first start.
    Tools::ConvertLongToDateTime(found->get<std::int64_t>());
    return found->get<std::int64_t>();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// The id is the key to the player's account, so a record that has lost something else keeps it.
UserData Restore(const Json& saved) {
  const std::optional<std::int64_t> firstOpen = FirstOpenOf(saved);
  UserData record{.Device = TextOf(saved, "Device"),
                  .FirstOpenAppTimeStamp = firstOpen.value_or(0),
                  .ID = TextOf(saved, "ID"),
                  .Version = TextOf(saved, "Version"),
                  .ADID = TextOf(saved, "ADID")};
  if (firstOpen && !record.ID.empty()) return record;

  // This must come before Save, since it deletes the key: the other way round the repaired record
  // would be thrown away.
  SetAsideDamaged(UserInfo::kRecordKey, "it lacks the id or the time of the first start");
  if (!firstOpen) record.FirstOpenAppTimeStamp = UserInfo::GetFirstOpenAppTimeStamp();
  if (record.ID.empty()) record.ID = UserInfo::GenerateID();
  Save(record);
  return record;
}

}  // namespace

void UserInfo::Init() {
  const Json saved = ReadSavedObject(kRecordKey);
  // Empty covers an absent value, a damaged one and a saved {}. The record is set before the
  // request below, as the callback writes into it.
  State<Identity>().record = saved.empty() ? Create() : Restore(saved);
  platform::ThisDevice().RequestAdvertisingId(
      {Process(),
       [](const platform::AdvertisingId& answer) { State<Identity>().record->ADID = answer.id; }});
}

std::string UserInfo::ID() { return Record().ID; }

std::string UserInfo::Device() { return Record().Device; }

std::int64_t UserInfo::FirstOpenAppTimeStamp() { return Record().FirstOpenAppTimeStamp; }

std::string UserInfo::Version() { return Record().Version; }

std::string UserInfo::ADID() { return Record().ADID; }

std::string UserInfo::GenerateID() {
  // The random part keeps apart players whose first start falls on the same time text.
  return Tools::GetNowTimeString() + FormatNumber(Random::Range(0, kIdSuffixLimit), "000000");
}

std::string UserInfo::GetDevice() { return "Android"; }

std::int64_t UserInfo::GetFirstOpenAppTimeStamp() { return Tools::GetNowTimeLong(); }

std::string UserInfo::GetVersion() { return platform::ThisDevice().AppVersion(); }

}  // namespace foundation
