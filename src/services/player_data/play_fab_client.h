// The values that we keep for a player on the backend, such as a gift. Every request waits
// for the start-up login to end and answers exactly once; a key that is not there is a failure.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace services {

struct PlayFabClient {
  class UserData : public engine::Component, public engine::Singleton<UserData> {
   public:
    using StatusDelegate = engine::Callback<bool>;
    // On false the text is empty and the JSON value null.
    using GetUserDataDelegate = engine::Callback<bool, const std::string&>;
    using GetUserJsonDataDelegate = engine::Callback<bool, const nlohmann::ordered_json&>;

    static constexpr char Tag[] = "UserData";
    // Where a gift that the backend has let go of waits on this device until it is collected. It
    // is this device's and no backup's: the backend will not hand it out again.
    static constexpr char kReceivedGiftKey[] = "receive_gift_message";

    void Awake() override { RegisterInstance(); }

    void GetUserData(const std::string& key, GetUserDataDelegate callback);
    // Fails unless the value is a JSON object.
    void GetUserDataJson(const std::string& key, GetUserJsonDataDelegate callback);
    void ClearUserData(const std::string& key, StatusDelegate callback);

   private:
    engine::Routine Read(std::string key, GetUserDataDelegate callback);
    engine::Routine Remove(std::string key, StatusDelegate callback);
  };
};

}  // namespace services
