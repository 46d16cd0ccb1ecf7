// Reads saved values that may be damaged. A value that cannot be understood is logged, moved to a
// side key and read as absent, so that one bad value costs only itself and can still be recovered
// by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/json.h"

namespace foundation {

// The side key is the key followed by this.
inline constexpr std::string_view kDamagedKeySuffix = "_damaged";

int ReadSavedInt(std::string_view key, int fallback = 0);
// Empty when absent.
std::string ReadSavedString(std::string_view key);

// Numbers saved as decimal text: amounts and time stamps. An empty text counts as absent.
double ReadSavedDouble(std::string_view key, double fallback = 0);
std::int64_t ReadSavedInt64(std::string_view key, std::int64_t fallback = 0);

// Hands the saved JSON to `read`, which throws when it is not what it should be. False when the
// value is absent or damaged. `read` should fill a copy, and keep it as its last step.
bool ReadSavedJson(std::string_view key, const std::function<void(const Json&)>& read);
// An empty object when the value is absent or no JSON object.
Json ReadSavedObject(std::string_view key);

// For a value that reads well and still makes no sense, such as a negative balance.
void SetAsideDamaged(std::string_view key, std::string_view reason);

}  // namespace foundation
