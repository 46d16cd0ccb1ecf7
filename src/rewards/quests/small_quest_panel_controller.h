// The quest tracker on the main screen. It shows the goal and the progress of a guide quest, and
// leads to the quest dialog and to the tutorial's help.
#pragma once

#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "foundation/hub/panel_controller_base.h"

namespace rewards {

struct Quest;

class SmallQuestPanel : public engine::Component {
 public:
  static constexpr char kFinishState[] = "QuestFinish";
  static constexpr char kUnfinishState[] = "QuestUnfinish";

  // Each is named after the other's colour: the first is for a goal that is met.
  void SetTextGreen();
  void SetTextYellow();
  void PlayAnim();
  void StopAnim();

  engine::Handle<engine::Label> Content, Status;
  engine::Handle<engine::Button> Btn, GoBtn;
  engine::Color yellow, green;
  engine::Handle<engine::Animator> QuestAnimator;
};

class SmallQuestPanelController : public foundation::PanelControllerBase,
                                  public engine::Singleton<SmallQuestPanelController> {
 public:
  // Half a second from now, if a guide quest is current and the tutorial's opening is over.
  void Open();
  void Open2() { Show(); }
  void Close() { Hide(); }
  void OnClickQuestPanelBtn();
  void OnClickGoBtn();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
  engine::Node* GetPanel() override { return &smallQuestPanel->node(); }
  void InitUI() override;
  void UpdateUI() override;
  // It is no modal panel, so it neither animates nor dims the campus.
  void ShowPanelAnim() override;
  void HidePanelAnim() override;

  engine::Handle<SmallQuestPanel> smallQuestPanel;

 private:
  void OnQuestNew(const Quest* quest);
  void OnQuestComplete(const Quest* quest);
  // Shows the finished animation with its tick while the current goal is met.
  void ShowTick(bool isMet);

  // The animator starts in the unfinished state.
  bool isTickShown_ = false;
};

}  // namespace rewards
