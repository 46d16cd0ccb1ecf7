/*
 * Builds analytics events that already carry the player's progress, and sets up their delivery.
 * CreateEvent adds the shared parameters before the caller adds its own, and nothing goes out
 * until the caller sends the event.
 */
#include "services/analytics/analytics.h"

#include <optional>

#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/user_info.h"
#include "foundation/util/tools.h"
#include "services/analytics/fire_base_configuration.h"
#include "services/analytics/ranger_native.h"
#include "services/ports.h"

namespace services {
namespace {

using foundation::Tools;
using foundation::UserInfo;

// Empty means not yet worked out, which a plain 0 could not say, since 0 is a valid count on the
// first day.
struct PlayDays {
  std::optional<std::int64_t> days;
};

}  // namespace

AnalyticsEvent& Analytics::CreateEvent(std::string_view eventName) {
  AnalyticsEvent& event = AnalyticsEvent::Create(eventName);
  AddGeneralParametersAndValue(event);
  return event;
}

AnalyticsEvent& Analytics::CreateRawEvent(std::string_view eventName) {
  return AnalyticsEvent::Create(eventName);
}

void Analytics::AddGeneralParametersAndValue(AnalyticsEvent& analyticsEvent) {
  const auto& progress = engine::Use<ProgressPort>();
  // Our dashboards know the names as they are spelt here.
  analyticsEvent.Record("Money", progress.Money())
      .Record("CityUnlcok", progress.HasUnlockCityNum())
      .Record("LessonUnlcok", progress.HasUnlockNum())
      .Record("HasPlayDays", HasPlayDays())
      .Record("Gem", progress.Diamond());
  // Before the game has started, the event goes without an income rather than with a misleading
  // zero.
  if (foundation::GameCanvasManager::IsGameStarted()) {
    analyticsEvent.Record("Income", progress.GetTotalShopsPerMinProfit());
  }
}

std::int64_t Analytics::HasPlayDays() {
  auto& days = engine::State<PlayDays>().days;
  // Worked out once and then kept: a run that first asks on day 3 goes on reporting 3, even past
  // midnight.
  if (!days) {
    const std::int64_t firstOpen = UserInfo::FirstOpenAppTimeStamp();
    days = Tools::CalDaysBetween(firstOpen, Tools::GetNowTimeLong());
  }
  return *days;
}

void Analytics::Init() {
  // The identity is loaded first because SetUserProperty, called once the client is ready, reads
  // the player's ID from it.
  UserInfo::Init();
  FireBaseConfiguration::Init();
  FireBaseConfiguration::OnFirebaseInitComplete().Add(engine::Process(), &SetUserProperty);
  RangerNative::Init(false);
}

void Analytics::SetUserProperty() { FireBaseConfiguration::SetUserId(UserInfo::ID()); }

}  // namespace services
