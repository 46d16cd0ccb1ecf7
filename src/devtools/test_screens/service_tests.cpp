/*
 * Forwards button actions to the analytics client, the game's analytics builder and the device.
 * The two analytics tests send similar parameters by different routes, so that the results can be
 * compared.
 */
#include "devtools/test_screens/service_tests.h"

#include "engine/core/state.h"
#include "engine/window/window.h"
#include "platform/analytics/analytics_client.h"
#include "platform/device/device.h"
#include "services/analytics/analytics.h"

namespace devtools {
using namespace engine;
using platform::AnalyticsClient;

void FireBaseTest::OnClick() const {
  AnalyticsClient& client = Use<AnalyticsClient>();
  // Three events with the same name, each carrying a single parameter, rather than one event with
  // three.
  client.LogEvent("test_event", {{"food", FoodInput->Text()}});
  client.LogEvent("test_event", {{"color", ColorInput->Text()}});
  // Awake replaces the default "Editor", so this reports "Android" unless the field is set again
  // later.
  client.LogEvent("test_event", {{"environment", environment}});
}

void AnalyticsTest::Test() {
  services::Analytics::CreateEvent("test")
      .Record("para1", 123)
      .Record("para2", 123.123)
      .Record("para3", "str")
      .Send();
}

void AnalyticsTest::Test2() {
  Use<AnalyticsClient>().LogEvent(
      "test2", {{"para1", std::int64_t{123}}, {"para2", 123.123}, {"para3", "string"}});
}

std::string ADTest::GetAndroidID() { return platform::ThisDevice().DeviceId(); }

void ADTest::Awake() { Window::RequestSize({800, 480}); }

void ClipboardExtension::CopyToClipboard(const std::string& text) {
  platform::ThisDevice().CopyToClipboard(text);
}

}  // namespace devtools
