// What the campus earned while the player was away. It stamps the time whenever the game is left,
// adds up the absence on each return, and offers its earnings in a panel: closing pays them and an
// ad pays them twice.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "foundation/hub/panel_controller_base.h"
#include "rewards/ads/rewarded_ad.h"

namespace rewards {

class OfflineView : public engine::Component {
 public:
  void PlayADLoadingAnim();
  void StopADLoadingAnim();

  engine::Handle<engine::Label> Title, Desc, ADBtnTitle, Coin, HasLeftTime;
  engine::Handle<engine::Button> ADBtn, CloseBtn;
  engine::Handle<engine::Node> ADLoadingObj;
};

class OfflinePanelController : public foundation::PanelControllerBase,
                               public engine::Singleton<OfflinePanelController> {
 public:
  OfflinePanelController();

  static engine::Event<>& OnADWatchComplete();
  // Raised when a payment starts, and then emptied.
  static engine::Event<>& OnReceiveOfflineReward();

  // Writes the areas and the wallet, and flushes.
  static void SaveGame();
  // With the card's bonus.
  static double GetMaxOfflineTimeSec();
  static double CalOfflineIncome(std::int64_t playerHasExitMiniSec);

  // The absence that is not paid yet.
  std::int64_t playerHasExitMiniSec();
  bool IsLeaveTimeLongEnough();
  // Now, when there is no stamp.
  static std::int64_t GetLastExitTimeStamp();
  // Also forgets an absence too short to be offered.
  void RecordExitGameTimeStamp();
  // Right before the campus scene is reloaded.
  void OnLoadSceneTrigger() { RecordExitGameTimeStamp(); }

  void Open();
  // Pays what is due, also when the panel is not open.
  void OnClickCloseBtn();
  void OnADBtnClick();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { Leave(); }
  engine::Node* GetPanel() override { return OfflineView ? &OfflineView->node() : nullptr; }
  void InitUI() override;
  void UpdateUI() override;
  void OnShow() override;

  engine::Handle<rewards::OfflineView> OfflineView;

 private:
  void SetPlayerHasExitMiniSec(std::int64_t milliseconds);
  std::int64_t SecondsAway();
  void Stamp();
  void KeepStampFresh();
  void CountAbsence();
  void Leave();

  void CheckAD();
  engine::Routine AwaitAd();
  void AddOfflineMoney(int times);
  void rewardDidGivenCallback();
  void Describe(AdStep step, services::AnalyticsEvent& event);

  RewardedAd ad_;
  bool hasInit_ = false;
  // While the coins fly; the absence is cleared when they land.
  bool isPaying_ = false;
  double offlineIncome_ = 0;
  std::optional<std::int64_t> playerHasExitMiniSec_;
  std::int64_t lastStamp_ = 0;
};

}  // namespace rewards
