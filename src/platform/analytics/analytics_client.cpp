/*
 * Builds the JSON text of typed parameters, each value keeping its own type.
 */
#include "platform/analytics/analytics_client.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string ToJsonText(const AnalyticsParameters& parameters, int indent) {
  using Json = nlohmann::ordered_json;
  Json object = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // A repeated name keeps its first position but takes the later value.
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return object.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace platform
