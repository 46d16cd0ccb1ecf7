/*
 * Moves one shared Delivery state from NotStarted through Checking to Available or Failed and lets
 * that stage decide what happens to each call. Init starts the check and OnReadinessChecked
 * settles the stage. LogEvent then passes an event on, queues it or, after a failure, drops it.
 */
#include "services/analytics/fire_base_configuration.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "services/remote_config/remote_config_manager.h"

namespace services {
namespace {

struct Delivery {
  enum class Stage { NotStarted, Checking, Available, Failed };

  Stage stage = Stage::NotStarted;
  std::vector<std::pair<std::string, platform::AnalyticsParameters>> unsent;
  engine::Event<> onInitComplete;
};

Delivery& State() { return engine::State<Delivery>(); }
bool IsAvailable() { return State().stage == Delivery::Stage::Available; }
platform::AnalyticsClient& Client() { return engine::Use<platform::AnalyticsClient>(); }

}  // namespace

void FireBaseConfiguration::Init() {
  if (State().stage != Delivery::Stage::NotStarted) return;
  // The stage changes before the request goes out, so an answer that came within the call would
  // not be overwritten with Checking.
  State().stage = Delivery::Stage::Checking;
  Client().CheckReadiness({engine::Process(), &OnReadinessChecked});
}

engine::Event<>& FireBaseConfiguration::OnFirebaseInitComplete() { return State().onInitComplete; }

void FireBaseConfiguration::OnReadinessChecked(bool available) {
  // This has to come first: with the stage still at Checking, ClearUnsendList would only put every
  // event back on the list.
  State().stage = available ? Delivery::Stage::Available : Delivery::Stage::Failed;
  if (!available) {
    engine::Log::Error("The analytics client failed to start");
    State().unsent.clear();
    return;
  }
  // Listeners run before the replay, so a user id they set here reaches the client ahead of the
  // queued events.
  OnFirebaseInitComplete()();
  ClearUnsendList();
  if (const auto settings = RemoteConfigManager::Instance()) settings->InitializeFirebase();
}

void FireBaseConfiguration::LogEvent(const std::string& name,
                                     const platform::AnalyticsParameters& parameters) {
  if (IsAvailable()) {
    Client().LogEvent(name, parameters);
  } else {
    AddToUnsendList(name, parameters);
  }
}

// Events logged before Init are kept too, because only the Failed stage refuses them.
void FireBaseConfiguration::AddToUnsendList(const std::string& name,
                                            const platform::AnalyticsParameters& parameters) {
  // A failed check is never repeated, so the list would only grow.
  if (State().stage != Delivery::Stage::Failed) State().unsent.emplace_back(name, parameters);
}

void FireBaseConfiguration::ClearUnsendList() {
  // The list is taken out of the state before the loop, so an event queued meanwhile cannot
  // disturb the iteration.
  for (const auto& [name, parameters] : std::exchange(State().unsent, {})) {
    LogEvent(name, parameters);
  }
}

void FireBaseConfiguration::SetUserId(const std::string& userId) {
  if (IsAvailable()) Client().SetUserId(userId);
}

void FireBaseConfiguration::SetUserProperty(const std::string& name, const std::string& property) {
  if (IsAvailable()) Client().SetUserProperty(name, property);
}

}  // namespace services
