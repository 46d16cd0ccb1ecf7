// The income multiplier's panel, with the button that plays the next ad. The controller also keeps
// the multiplier's badge on the main screen up to date.
#pragma once

#include <array>

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "foundation/hub/panel_controller_base.h"
#include "rewards/ads/rewarded_ad.h"
#include "rewards/ports.h"

namespace rewards {

class ADPanel : public engine::Component {
 public:
  static constexpr int kShownSteps = 5;

  engine::Handle<engine::Label> PanelTitle, Name, Desc, Factor, MaxFactor, Time, ADBtnText;
  // Factor1 to Factor5.
  std::array<engine::Handle<engine::Label>, kShownSteps> Factors;
  engine::Handle<engine::Button> CloseButton, ADBtn;
  engine::Handle<engine::Bar> scrollBar;
};

class ADPanelController : public foundation::PanelControllerBase,
                          public engine::Singleton<ADPanelController> {
 public:
  ADPanelController();

  static engine::Event<>& OnADWatchComplete();

  void PlayAD();
  void OnClickCloseBtn();
  void UpdateUIPerSec();
  // For the main screen's button: the raw report that the offer is shown.
  void TraceOffer() const { ad_.TraceOffer(); }

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
  engine::Node* GetPanel() override { return &aDPanel->node(); }
  void InitUI() override;
  void UpdateUI() override;
  void OnShow() override { hasWatchNumUntilCloseWindow_ = 0; }

  engine::Handle<ADPanel> aDPanel;

 private:
  void UpdateBadge();
  void RewardDidGivenCallback();
  void Describe(AdStep step, services::AnalyticsEvent& event) const;

  RewardedAd ad_;
  BoostBadge badge_;
  int hasWatchNumUntilCloseWindow_ = 0;
};

}  // namespace rewards
