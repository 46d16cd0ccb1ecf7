// The tutorial, as the rest of the game knows it. It starts the opening of a new game, and from
// then on watches for the moments of the later steps. The scripts, the dialogue and the pointing
// are components of their own beside it, made when the scene starts.
#pragma once

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"
#include "screens/tutorial/guide_flags.h"

namespace screens {

class GuideDialogue;
class GuidePointer;
class LaterSteps;
class QuestHelp;
class UserGuidePanel;

class UserGuideController : public foundation::PanelControllerBase,
                            public engine::Singleton<UserGuideController>,
                            public GuideFlags {
 public:
  // Wipes a game whose opening was not finished.
  void OnLoadingSceneStart() override;
  void OnGameSceneStart() override;
  bool IsPanel() override { return false; }
  void LateUpdate() override;
  // The wipe comes before anything else reads the game.
  int ExecutionOrder() const override { return -50; }

  void SetBlockMask(bool active);
  void SetShadowMask(bool active);
  void SetShadowMaskUI(bool active);
  // While the tap mask or the dialogue is up.
  bool IsUIBlocking() const;

  // Gives back the button that is isolated or about to be.
  void StopPointing();
  // The same, and lowers the tap mask.
  void EndStep();

  // Each starts its step's watcher, once in a scene, if the step is still to come and those before
  // it are done.
  void Step2_StartCheckAndTrigger();
  void Step3_StartCheckAndTrigger();
  void StepStore_StartCheckAndTrigger();
  void Step4_StartCheckAndTrigger();
  // Marks the store's step done, ahead of the flush of the free book's cards. The step itself goes
  // on until the cards have been shown, and only its end begins the newbie package.
  void StepStore_OnBookGranted();

  engine::Handle<UserGuidePanel> userGuidePanel;
  engine::Handle<GuideDialogue> dialogue;
  engine::Handle<GuidePointer> pointer;
  engine::Handle<QuestHelp> questHelp;
  // The small magic book is free meanwhile.
  bool StepStore_IsRunning = false;

 private:
  struct Watch {
    double intervalSeconds;
    bool (*isDue)();
    void (LaterSteps::*init)();
    void (LaterSteps::*start)();
  };

  void StartWatcher(bool& isCheckRunning, Watch watch);
  engine::Routine CheckAndTrigger(Watch watch);
  bool MayInterrupt() const;
  // The end of the store's step begins the newbie package. A step stored done with the free book,
  // and then cut short by a kill in the book's show, never had that end.
  void StepStore_BeginMissedPackage();

  engine::Handle<LaterSteps> steps_;
  bool step2_IsCheckRunning_ = false;
  bool step3_IsCheckRunning_ = false;
  bool stepStore_IsCheckRunning_ = false;
  bool step4_IsCheckRunning_ = false;
};

}  // namespace screens
