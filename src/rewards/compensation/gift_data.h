// A gift that the makers have left for the player on the backend. It is taken off the server once
// and then waits among the saved values until it is collected.
#pragma once

#include <optional>
#include <string>

#include "foundation/json.h"

namespace rewards {

struct GiftData {
  // A member that is missing or of another kind is logged and left empty.
  static GiftData parseFromJson(const foundation::Json& object);
  static bool isValidJObject(const foundation::Json& object) {
    return parseFromJson(object).IsValid();
  }

  // It has a text and gives something.
  bool IsValid() const;

  // The description as a translation key, or else as it stands.
  std::string translateKey;
  std::string des;
  double diamond = 0;
  double coin = 0;
};

// Shows the main screen's message button when a gift waits on the device or can be fetched.
void FetchServerGift();
// A stored gift that is unreadable or not valid is dropped.
std::optional<GiftData> ReadStoredGift();
void DeleteStoredGift();

}  // namespace rewards
