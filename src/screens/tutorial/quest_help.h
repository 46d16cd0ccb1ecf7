// What the Go button does for the first six quests: the camera flies to the place concerned, and
// for some an arrow and then a hand show what to tap. None of it blocks a tap or is saved.
#pragma once

#include "screens/tutorial/guide_script.h"

namespace screens {

class QuestHelp : public GuideScript {
 public:
  using GuideScript::GuideScript;

  // The help for the quest of that number, from 1; nothing beyond the sixth.
  void StartGoAction(int number);

  void GoAction1_Start();
  void GoAction2_Start() { FlyTo(CameraTarget::classroom); }
  void GoAction3_Start() { FlyTo(CameraTarget::van); }
  void GoAction4_Start();
  void GoAction5_Start();
  void GoAction6_Start() { FlyTo(CameraTarget::classroom2); }

  static void StopCameraFollow() { MainCamera().StopFollow(); }

 private:
  void FlyTo(CameraTarget target);
  void GoAction1_OnReceiveEvent(Command command);
  void GoAction4_OnDormitoryUpgrade();
  void GoAction5_OnReceiveEvent(Command command);
};

}  // namespace screens
