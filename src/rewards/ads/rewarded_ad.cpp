/*
 * Takes one request for a video from the button press to its end. Play hands the service five
 * relays, which update the two request flags, report the step and then run the feature's handler.
 * isWaiting_ covers the time until the video opens, and click_limit_ lasts until it is given,
 * closed or abandoned. Hiding panels and unloading scenes lead to Withdraw only while isWaiting_
 * is set.
 */
#include "rewards/ads/rewarded_ad.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "foundation/hub/game_canvas_manager.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/ads/ad_not_ready.h"
#include "services/analytics/analytics.h"

namespace rewards {
namespace {

using services::Analytics;
using ReportPlatform = services::AnalyticsEvent::ReportPlatform;

// In the order of AdStep.
constexpr std::array kEventEndings = {
    "ad_view_show", "ad_view_hide", "ad_view_click", "ad_view_exit", "ad_btn_click",
    "reward_show",  "reward_given", "reward_close",  "reward_click", "reward_abandon",
};

}  // namespace

std::string RewardedAd::PlacementId() const {
  if (!profile_.placement) return {};
  // Needs a service when a placement is set, so IsReady tests the service before it calls this.
  return ADManager::adManagerBase()->GetPlaceIdString(*profile_.placement);
}

bool RewardedAd::IsReady() const {
  ADManagerBase* service = ADManager::adManagerBase();
  return service && service->isRewardReady(PlacementId());
}

bool RewardedAd::Play(const engine::Node* window) {
  if (!IsReady()) {
    if (profile_.opensNoAdDialog) ADNotReadyController::Instance()->Show();
    return false;
  }
  ADManagerBase& service = *ADManager::adManagerBase();
  service.SetRewardCallback(Relay(AdStep::Open, onOpen), Relay(AdStep::Close, onClose),
                            Relay(AdStep::Given, onGiven), Relay(AdStep::Abandon, onAbandon),
                            Relay(AdStep::Click, onClick));
  engine::Log::Info("===> reward is ready");
  click_limit_ = true;
  // The callbacks and flags must be in place before PlayRewardAd, because a service may report
  // Open from inside that call, as ADManagerFake does. Set afterwards, isWaiting_ would stay true
  // for a video already on the screen.
  isWaiting_ = true;
  window_ = window;
  WatchWindow();
  service.PlayRewardAd(PlacementId());
  return true;
}

void RewardedAd::WatchWindow() {
  // Subscribes at the first Play only; a second subscription would run the handlers twice for each
  // event.
  if (std::exchange(isWatching_, true)) return;
  foundation::GameCanvasManager::OnPanelHiding().Add(this, &RewardedAd::OnPanelHiding);
  // Whatever the scene offered is gone with it, the store's windows too.
  engine::Scenes::OnUnloading().Add(this, [this] {
    if (isWaiting_) Withdraw();
  });
}

void RewardedAd::OnPanelHiding(const engine::Node& panel) {
  if (!isWaiting_) return;
  // Climbs from the offer's node to the root, so hiding the panel itself or a panel around it
  // withdraws the request. With a null window the loop does not run.
  for (const engine::Node* node = window_; node; node = node->Parent()) {
    if (node == &panel) return Withdraw();
  }
}

// A feature that asked for the video after this one hears what becomes of it, and this one never
// will.
bool RewardedAd::click_limit() const {
  const ADManagerBase* service = ADManager::adManagerBase();
  return click_limit_ && service && service->ServesRewardAdTo(*this);
}

void RewardedAd::Withdraw() {
  isWaiting_ = false;
  // With no request outstanding the service is left alone, so repeated calls and the destructor's
  // call do no harm.
  if (!std::exchange(click_limit_, false)) return;
  if (ADManagerBase* service = ADManager::adManagerBase()) service->WithdrawRewardAd(*this);
}

ADManagerBase::AdCallback RewardedAd::Relay(AdStep step, const engine::Callback<>& handler) {
  // The handler is captured by value, so replacing onOpen or another handler after Play does not
  // affect a request already made.
  return {this, [this, step, handler](const std::string& /*placementId*/) {
            if (step != AdStep::Click) isWaiting_ = false;
            // Open ends the waiting but keeps the button blocked while the video plays. A click on
            // the ad changes neither flag.
            if (step != AdStep::Open && step != AdStep::Click) click_limit_ = false;
            if (step != AdStep::Given) Report(step);
            handler();
          }};
}

void RewardedAd::Report(AdStep step) {
  if (profile_.eventPrefix.empty()) return;
  // The step's number picks the ending: Open is 5, so the prefix "ui_pop_1" gives
  // "ui_pop_1_reward_show".
  services::AnalyticsEvent& event = Analytics::CreateEvent(
      fmt::format("{}_{}", profile_.eventPrefix, kEventEndings.at(static_cast<std::size_t>(step))));
  // The feature adds its parameters before the first Send, so both destinations get them.
  describe(step, event);
  event.Send();
  if (std::ranges::count(profile_.attributed, step) > 0) event.Send(ReportPlatform::AppsFlyer);
}

void RewardedAd::TraceOffer() const {
  if (!profile_.traced) return;
  const int ready = IsReady() ? 1 : 0;
  Analytics::CreateRawEvent("T0R")
      .Record("I", static_cast<int>(*profile_.traced))
      .Record("R", ready)
      .Record("E", ready)
      .Record("S", 0)
      .Send(ReportPlatform::UPTrace);
}

void RewardedAd::TraceRequest() const {
  if (!profile_.traced) return;
  Analytics::CreateRawEvent("T0O")
      .Record("I", static_cast<int>(*profile_.traced))
      .Record("R", IsReady() ? 1 : 0)
      .Record("S", 0)
      .Send(ReportPlatform::UPTrace);
}

}  // namespace rewards
