// What every button that plays a rewarded ad does: ask whether a video is ready, take over the
// service's callbacks, play, guard against a second press and report each step. A feature owns one,
// says in an AdProfile how it differs and fills in the handlers it needs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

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
  std::string_view eventPrefix;
  std::optional<TracedOffer> traced;
  // The steps that are reported to the attribution platform as well.
  std::vector<AdStep> attributed;
  bool opensNoAdDialog = true;
};

class RewardedAd : public engine::Object {
 public:
  explicit RewardedAd(AdProfile profile) : profile_(std::move(profile)) {}

  bool IsReady() const;
  // False when no video is ready.
  bool Play();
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

  const AdProfile profile_;
  bool click_limit_ = false;
};

}  // namespace rewards
