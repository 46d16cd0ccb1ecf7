// The analytics service, which takes named events with typed parameters once it is ready.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace platform {

struct AnalyticsParameter {
  using Value = std::variant<std::int64_t, double, std::string>;

  std::string name;
  Value value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// One JSON object with the parameters in their order; compact unless `indent` is given.
std::string ToJsonText(const AnalyticsParameters& parameters, int indent = -1);

class AnalyticsClient {
 public:
  // The name of the check in ServiceCalls.
  static constexpr char kReadinessCall[] = "analytics.readiness";

  virtual ~AnalyticsClient() = default;

  // Answers on the main thread whether the client can be used.
  virtual void CheckReadiness(engine::Callback<bool> answer) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
