// What every button that plays a rewarded ad does: ask whether a video is ready, take over the
// service's callbacks, play, guard against a second press and report each step. A feature owns one,
// says in an AdProfile how it differs and fills in the handlers it needs.
//
// A video is asked for from the offer's window, and the request stands only while that window is
// open. When the hub begins to close the window, the scene goes, or the RewardedAd itself does,
// a video that has not opened yet is withdrawn: it is not shown, nothing hears of it, and the
// button takes a press again. A video already on the screen plays on and pays.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "rewards/ads/ad_manager_base.h"

namespace services {
class AnalyticsEvent;
}

namespace rewards {

// The steps of an offer. Each is reported as the feature's prefix and an ending of its own.
enum class AdStep {
  ViewShow,
  ViewHide,
  ViewClick,
  ViewExit,
  BtnClick,
  Open,
  Given,
  Close,
  Click,
  Abandon
};

// The "I" of the raw reports.
enum class TracedOffer { Visitor, Offline, Multiplier, Shops, Bus };

struct AdProfile {
  std::optional<ADManagerBase::RewardPlaceId> placement;
  // Empty for an offer that reports its steps itself.
  std::string_view eventPrefix;
  std::optional<TracedOffer> traced;
  // The steps that are reported to the attribution platform as well.
  std::vector<AdStep> attributed;
  bool opensNoAdDialog = true;
};

class RewardedAd : public engine::Object {
 public:
  explicit RewardedAd(AdProfile profile) : profile_(std::move(profile)) {}
  ~RewardedAd() override { Withdraw(); }

  bool IsReady() const;
  // False when no video is ready. `window` is the panel that offers the video, or a node inside
  // it; without one the request stands until the video answers.
  bool Play(const engine::Node* window);
  // From Play until the video is given, closed or abandoned, or it is withdrawn, or another feature
  // has asked for it since.
  bool click_limit() const;
  // Gives up a video that was asked for and has not opened, so that the button takes a press
  // again. Should the network show it all the same, none of its events reach the feature.
  void Withdraw();

  void Report(AdStep step);
  // The raw reports that the offer is shown and that its button was pressed.
  void TraceOffer() const;
  void TraceRequest() const;

  // Adds the feature's parameters to a step's report.
  engine::Callback<AdStep, services::AnalyticsEvent&> describe;
  // These run after their step's report.
  engine::Callback<> onOpen, onClose, onAbandon, onClick;
  // Reports Given itself, before or after it changes the values that the report carries.
  engine::Callback<> onGiven;

 private:
  std::string PlacementId() const;
  ADManagerBase::AdCallback Relay(AdStep step, const engine::Callback<>& handler);
  void WatchWindow();
  void OnPanelHiding(const engine::Node& panel);

  const AdProfile profile_;
  bool click_limit_ = false;
  // Asked for and not yet on the screen.
  bool isWaiting_ = false;
  bool isWatching_ = false;
  engine::Handle<const engine::Node> window_;
};

}  // namespace rewards
