/*
 * Moves a gift from the server into the saved values and reads it back from there. FetchServerGift
 * asks the server only when no valid gift is stored. OnGiftFetched checks the answer, has the
 * server clear its copy and stores the text once that has succeeded. ReadStoredGift checks the
 * text again on each reading.
 */
#include "rewards/compensation/gift_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/compensation/upgrade_manager.h"
#include "rewards/ports.h"
#include "services/player_data/play_fab_client.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::Json;
using UserData = services::PlayFabClient::UserData;

constexpr const char* kStoredKey = UserData::kReceivedGiftKey;
constexpr char kServerKey[] = "gift";
constexpr int kIndent = 2;

// A missing member and one of the wrong type both throw a Json::exception, which ends here as an
// empty string or 0. Callers must judge the result through IsValid.
template <class T>
T ReadMember(const Json& object, const char* name) {
  try {
    return object.at(name).get<T>();
  } catch (const Json::exception&) {
    Log::Error("{}, cannot find {}", UpgradeManager::Tag, name);
    return {};
  }
}

void ShowMessageButton(bool visible) { Use<MainScreenPort>().SetMessageBtnVisible(visible); }

void OnGiftFetched(bool found, const Json& gift) {
  if (!found) return Log::Info("Cannot Get Gift");
  if (!GiftData::isValidJObject(gift)) return ShowMessageButton(false);
  // Kept only once the server has let go of it, so that it cannot be collected twice.
  const auto onRemoved = [text = gift.dump(kIndent)](bool removed) {
    if (removed) {
      foundation::UserSaveManager::SetString(kStoredKey, text);
      // Written out at once, because a crash after the removal would otherwise lose the gift.
      platform::Prefs().Flush();
    }
    // If the removal fails, nothing is stored and the button is hidden.
    ShowMessageButton(removed);
  };
  UserData::Instance()->ClearUserData(kServerKey, {Process(), onRemoved});
}

}  // namespace

GiftData GiftData::parseFromJson(const Json& object) {
  return {ReadMember<std::string>(object, "trans_des"), ReadMember<std::string>(object, "des"),
          ReadMember<double>(object, "diamond"), ReadMember<double>(object, "coin")};
}

bool GiftData::IsValid() const {
  // One text and one amount are enough, but the amount must reach 1: half a diamond without coins
  // is not valid.
  return (!translateKey.empty() || !des.empty()) && (diamond >= 1 || coin >= 1);
}

void FetchServerGift() {
  if (ReadStoredGift()) return ShowMessageButton(true);
  // The answers must outlive the scene: after the removal the device holds the only copy.
  UserData::Instance()->GetUserDataJson(kServerKey, {Process(), &OnGiftFetched});
}

std::optional<GiftData> ReadStoredGift() {
  const std::string text = foundation::ReadSavedString(kStoredKey);
  if (text.empty()) return std::nullopt;
  try {
    GiftData gift = GiftData::parseFromJson(Json::parse(text));
    // An invalid gift falls through to the deletion below, as unparsable text does after its log
    // entry.
    if (gift.IsValid()) return gift;
  } catch (const Json::exception& error) {
    Log::Error("{}, get giftData error, {},{}", UpgradeManager::Tag, error.what(), text);
  }
  DeleteStoredGift();
  return std::nullopt;
}

void DeleteStoredGift() { platform::Prefs().DeleteKey(kStoredKey); }

}  // namespace rewards
