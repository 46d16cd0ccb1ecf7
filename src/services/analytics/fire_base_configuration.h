// Stands between the game and the analytics client. It starts the client's readiness check, holds
// events back until that has passed and then replays them in order. The remote settings come with
// the client, so they are put in place from here too.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/analytics/analytics_client.h"

namespace services {

class FireBaseConfiguration : public engine::Component {
 public:
  void Start() override { Init(); }

  // Only the first call acts.
  static void Init();
  // Raised once, when the client has become ready.
  static engine::Event<>& OnFirebaseInitComplete();

  static void LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters);
  // These two are dropped while the client is not ready.
  static void SetUserId(const std::string& userId);
  static void SetUserProperty(const std::string& name, const std::string& property);

 private:
  static void OnReadinessChecked(bool available);
  static void AddToUnsendList(const std::string& name,
                              const platform::AnalyticsParameters& parameters);
  static void ClearUnsendList();
};

}  // namespace services
