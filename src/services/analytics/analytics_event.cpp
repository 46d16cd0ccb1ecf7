/*
 * Collects parameters under an event name and reports them to two receivers. Create finds or makes
 * the shared event, the Record calls all end in Store, and Send passes the name and parameters
 * first to FireBaseConfiguration, which may queue them, and then as JSON text to RangerNative.
 * Sending leaves the parameters in place.
 */
#include "services/analytics/analytics_event.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "foundation/text/number_format.h"
#include "services/analytics/fire_base_configuration.h"
#include "services/analytics/ranger_native.h"

namespace services {
namespace {

constexpr int kPluginJsonIndent = 2;

struct EventCache {
  // Map nodes do not move, so the references that Create has handed out stay valid as more names
  // are added.
  std::map<std::string, AnalyticsEvent, std::less<>> byName;
};

std::string TextOf(std::int64_t value) { return std::to_string(value); }
std::string TextOf(double value) { return foundation::FormatGeneral(value); }
std::string TextOf(const std::string& value) { return value; }

}  // namespace

AnalyticsEvent& AnalyticsEvent::Create(std::string_view eventName) {
  const std::string name(eventName);
  // The event is built inside the map because it cannot be copied; for a known name nothing is
  // built.
  return engine::State<EventCache>().byName.try_emplace(name, name).first->second;
}

AnalyticsEvent& AnalyticsEvent::Store(std::string_view name,
                                      platform::AnalyticsParameter::Value value) {
  // Recording a=1, b=2 and then a=3 leaves a=3, b=2, in that order.
  const auto known = std::ranges::find(parameters_, name, &platform::AnalyticsParameter::name);
  if (known == parameters_.end()) {
    parameters_.push_back({std::string(name), std::move(value)});
  } else {
    known->value = std::move(value);
  }
  return *this;
}

AnalyticsEvent& AnalyticsEvent::Send(ReportPlatform reportPlatform) {
  if (reportPlatform != ReportPlatform::Firebase) return *this;
  FireBaseConfiguration::LogEvent(eventName_, parameters_);
  engine::Log::Info("RangerReport");
  RangerNative::Report(eventName_, platform::ToJsonText(parameters_, kPluginJsonIndent));
  return *this;
}

std::string AnalyticsEvent::ToString() const {
  std::string line = fmt::format("EventName: <color=blue>{}</color>, ", eventName_);
  for (const auto& [name, value] : parameters_) {
    line += fmt::format("{}:{}, ", name,
                        std::visit([](const auto& held) { return TextOf(held); }, value));
  }
  return line;
}

}  // namespace services
