// Where every report begins:
//
//   Analytics::CreateEvent("game_classroom_click").Record("i", index).Send();
//
// Events may be sent from the moment the game clock runs; they wait until delivery is ready.
#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics/analytics_event.h"

namespace services {

class Analytics {
 public:
  // With the general parameters: the wallet, the city, the classrooms and the days played.
  static AnalyticsEvent& CreateEvent(std::string_view eventName);
  // Without them.
  static AnalyticsEvent& CreateRawEvent(std::string_view eventName);
  static void AddGeneralParametersAndValue(AnalyticsEvent& analyticsEvent);

  // Whole days since the first start, as they were when first asked for in this run.
  static std::int64_t HasPlayDays();

  // Loads the player's identity and starts delivery.
  static void Init();
  // Tells the analytics client who the player is.
  static void SetUserProperty();
};

}  // namespace services
