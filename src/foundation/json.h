// The game's JSON type, by name only. It keeps members in the order they were written. A source
// file that looks inside one includes <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace foundation {

using Json = nlohmann::ordered_json;

}  // namespace foundation
