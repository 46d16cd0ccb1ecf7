/*
 * Answers the readiness check from a service call's fault and appends events to a file.
 */
#include "platform/analytics/file_analytics_client.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace platform {

void FileAnalyticsClient::CheckReadiness(engine::Callback<bool> answer) {
  calls_.Start(kReadinessCall, [answer](const ServiceCalls::Fault& fault) { answer(!fault); });
}

void FileAnalyticsClient::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // Doubled braces print as single ones; dumping the name quotes and escapes it.
  file_.AppendLine(fmt::format(R"({{"name":{},"params":{}}})", nlohmann::json(name).dump(),
                               ToJsonText(parameters)));
}

}  // namespace platform
