// The quest dialog: the current goal, its progress and its award. Its go button hands the player to
// the tutorial's help. It also keeps the quest check running for as long as the scene lives.
#pragma once

#include <vector>

#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "foundation/hub/panel_controller_base.h"

namespace foundation {
class ButtonPressComponent;
}

namespace rewards {

class QuestPanel : public engine::Component {
 public:
  // The first part alone, or moved up to make room for the second.
  void ShowPart1();
  void ShowPart2();

  engine::Handle<engine::Node> panel1Obj, Part2;
  engine::Handle<engine::Label> PanelTitle, QuestName, QuestDesc, progress, Diamond, BtnTitle,
      QuestDesc2, GoBtnTitle;
  engine::Handle<engine::Bar> scrollbar;
  engine::Handle<engine::Button> CloseBtn, GetAwardBtn, GoBtn, DebugNextQuest;
  // On the award button's node.
  engine::Handle<foundation::ButtonPressComponent> GetAwardPress;
  engine::Handle<engine::Image> RewardIcon, QuestDescImg;
  engine::Sprite coinSprite, diamondSprite;
  std::vector<engine::Sprite> QuestDescImgs;
};

class QuestPanelController : public foundation::PanelControllerBase,
                             public engine::Singleton<QuestPanelController> {
 public:
  void OnClickCloseBtn();
  void OnClickGetAwardBtn();
  void OnClickGoBtn();
  // Closes the dialog and starts the current quest's help, if it has any.
  void GoAction();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override;
  engine::Node* GetPanel() override { return &questPanel->node(); }
  void InitUI() override;
  void UpdateUI() override;
  void OnShow() override;
  void OnHide() override;

  engine::Handle<QuestPanel> questPanel;

 private:
  void SkipQuest();
};

}  // namespace rewards
