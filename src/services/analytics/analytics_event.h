// One named report with its parameters. There is one event object per name for the whole run and it
// is never emptied, so a sender records all of its parameters every time.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/analytics/analytics_client.h"

namespace services {

class AnalyticsEvent {
 public:
  // Only the first delivers; the others are accepted and dropped.
  enum class ReportPlatform { Firebase, UPTrace, AppsFlyer };

  explicit AnalyticsEvent(std::string name) : eventName_(std::move(name)) {}
  AnalyticsEvent(const AnalyticsEvent&) = delete;
  AnalyticsEvent& operator=(const AnalyticsEvent&) = delete;

  // The event of that name, with whatever earlier uses recorded.
  static AnalyticsEvent& Create(std::string_view eventName);

  // A name that was recorded before keeps its place and gets the new value.
  AnalyticsEvent& Record(std::string_view parameterName, std::integral auto value) {
    return Store(parameterName, static_cast<std::int64_t>(value));
  }
  AnalyticsEvent& Record(std::string_view parameterName, double value) {
    return Store(parameterName, value);
  }
  AnalyticsEvent& Record(std::string_view parameterName, std::string_view value) {
    return Store(parameterName, std::string(value));
  }

  AnalyticsEvent& Send(ReportPlatform reportPlatform = ReportPlatform::Firebase);
  void clear() { parameters_.clear(); }

  // A rich-text line for logs.
  std::string ToString() const;

 private:
  AnalyticsEvent& Store(std::string_view name, platform::AnalyticsParameter::Value value);

  std::string eventName_;
  platform::AnalyticsParameters parameters_;
};

}  // namespace services
