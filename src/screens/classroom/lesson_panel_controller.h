// The classroom panel: shows one built classroom, sells its lesson levels, teachers and efficiency,
// and pages to its neighbours. The canvas hub opens it when a classroom is tapped.
#pragma once

#include <string_view>

#include "screens/areas/area_panel_controller.h"

namespace campus {
class ShopBase;
}

namespace screens {

class LessonPanel;

class LessonPanelController : public AreaPanelController<LessonPanelController> {
 public:
  void Open(int index);
  int currentLessonIndex() const { return currentLessonIndex_; }
  void ResetSingleClickNum() { hasSingleClickNumFromOpenPanel_ = 0; }

  void OnClickLessonBonusBtn();
  void OnClickCloseBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();

  void UpdateBtnStatus();
  // Only the queue and the buttons: nothing else changes by itself.
  void UpdateUIPerSec();

  void OnGameSceneStart() override;
  engine::Node* GetPanel() override;
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<LessonPanel> lessonPanel;

 private:
  campus::ShopBase& Classroom() const;
  void DrawLesson();
  void DrawUpgrades();
  void DrawQueue();

  void UpgradeItem1();
  void UpgradeItem2();
  void UpgradeItem3();
  void OnFinishUpgradeItem1() { ReportPress("game_classroom_upgrade_click"); }
  void OnFinishUpgradeItem2() { ReportPress("game_classroom_teacher_click"); }
  void OnFinishUpgradeItem3() { ReportPress("game_classroom_salary_click"); }
  void ReportPress(std::string_view eventName) const;
  void InSingleClick();
  void InLongPress();

  int currentLessonIndex_ = 0;
  int hasSingleClickNumFromOpenPanel_ = 0;
};

}  // namespace screens
