// The main screen: keeps the counters and badges up to date, on the wallet's events and on the
// hub's one-second tick. What its buttons do is in main_panel_buttons.h.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace rewards {
struct Quest;
}

namespace screens {

class MainPanel;

class MainPanelController : public foundation::PanelControllerBase,
                            public engine::Singleton<MainPanelController> {
 public:
  void UpdateUIPerSec();
  void SetMessageBtnVisible(bool visible);

  void OnLoadingSceneStart() override;
  void OnGameSceneStart() override;
  bool IsPanel() override { return false; }
  void ShowPanelAnim() override { SetShown(true); }
  void HidePanelAnim() override { SetShown(false); }
  bool IsPanelOpening() override;

  engine::Handle<MainPanel> mainPanel;
  float shakeDurationSeconds = 0.7f;

 private:
  void SetShown(bool shown);
  void InitPackageBtn();
  void UpdatePiggyBtn();
  void UpdateQuestBtn();
  void UpdateCoinArrow();

  // The quest button wobbles at both, and again and again while an award waits.
  void OnQuestNew(const rewards::Quest* quest);
  void OnQuestComplete(const rewards::Quest* quest);
  engine::Routine CheckCompleteAndPlayAnim();
  void QuestBtnAnim();

  // The events' amounts are not used, so that a frozen wallet holds the counters still.
  void OnLeftMoneyChange(double = 0);
  void OnLeftDiamondChange(double = 0);
  void OnIncomePerMinChange(double = 0);
  void DrawCounters();
  void ShakeMoney();
  void ShakeDiamond();
  void Shake(engine::Tween& shake, engine::Label& counter);

  void EnableAddMoneyBtn();
  void DisableAddMoneyBtn();
  engine::Routine checkDebugAddBtn();
  void OnWhitelistAnswer(bool isIn);

  engine::Tween shakeMoneySequence_;
  engine::Tween shakeDiamondSequence_;
  engine::Tween questAminSequence_;
  engine::RoutineHandle questReminder_;
};

}  // namespace screens
