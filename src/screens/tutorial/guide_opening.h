// The tutorial's first step. The camera follows the first train and its one student to the bed and
// the classroom, and the headmaster explains each stop and then the first quest. The student waits
// at every stop until the opening moves it on through the command bus.
#pragma once

#include "screens/tutorial/guide_script.h"

namespace screens {

class GuideOpening : public GuideScript {
 public:
  using GuideScript::GuideScript;

  void Step1_Init();
  void Step1_Start();

 private:
  void Step1_OnReceiveEvent(Command command);

  // In the order they come.
  void Greet();
  void CallFirstTrain();
  void ExplainDormitory();
  void ExplainClassroom();
  void ShowSecondSite();
  void Step1_ShowDialogueOnClass2();
  void PointAtQuests();
  void ExplainQuest();
  void Step1_ShowHandOnGoBtn();
  void protect();
  void Step1_OnFinish();

  engine::Handle<engine::Node> student_;
};

}  // namespace screens
