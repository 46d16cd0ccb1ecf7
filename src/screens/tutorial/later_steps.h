// The four times the tutorial steps in after the opening. The controller's watchers decide when;
// each step then runs until the player has done what it asks, or has walked away from it.
#pragma once

#include "screens/tutorial/guide_script.h"

namespace screens {

class LaterSteps : public GuideScript {
 public:
  using GuideScript::GuideScript;

  // The first quest's reward.
  void Step2_Init();
  void Step2_Start();
  // The second classroom.
  void Step3_Init();
  void Step3_Start();
  // The first magic book.
  void StepStore_Init();
  void StepStore_Start();
  // The second city.
  void Step4_Init();
  void Step4_Start();

 private:
  void Step2_OnReceiveEvent(Command command);
  void Step2_OnFinish();

  void Step3_ShowSite();
  void Step3_OnLessonUnlock();
  void Step3_OnFinish();

  void StepStore_OnReceiveEvent(Command command);
  void StepStore_OnFinish();

  void Step4_OnReceiveEvent(Command command);
  void Step4_OnOpenCityPanel();
  void Step4_ShowHandOnCityPanelDetailWindowCloseButton();
  void Step4_OnUnlockCity() { Step4_OnFinish(); }
  void Step4_OnFinish();

  bool hasShowOpenCityPanelDialogue_ = false;
};

}  // namespace screens
