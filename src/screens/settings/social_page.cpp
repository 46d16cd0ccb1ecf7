#include "screens/settings/social_page.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/deployment.h"
#include "platform/device/device.h"
#include "services/analytics/analytics.h"

namespace screens {
using engine::Time;

void OpenSocialPage() {
  // An app that takes the link keeps the game waiting for longer than this.
  constexpr double kUnansweredSeconds = 1;

  engine::Log::Info("OnClickFacebookBtn");
  services::Analytics::CreateEvent("ui_setting_facebook_click").Send();
  const platform::DeploymentSettings& deployment = platform::Deployment();
  const double asked = Time::RealtimeSinceStartup();
  if (!deployment.social_app_url.empty()) platform::ThisDevice().OpenUrl(deployment.social_app_url);
  if (Time::RealtimeSinceStartup() - asked <= kUnansweredSeconds) {
    platform::ThisDevice().OpenUrl(deployment.social_page_url);
  }
}

}  // namespace screens
